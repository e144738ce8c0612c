#pragma once
// The services now live with their modules; this header stays for code that still includes it.
#include "platform/device/DeviceService.h"
#include "platform/storage/Storage.h"
