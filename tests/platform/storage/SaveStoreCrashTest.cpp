#include "platform/storage/SaveStore.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lv {
namespace {

// Everything but the 4 value bytes (11..14) of a valid file.
bool hasRecordFraming(const std::string& bytes) {
    const std::string head =
        test::bytesOf({0x7E, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56, 0x08, 0xA8, 0xE2});
    return bytes.size() == 16 && bytes.compare(0, head.size(), head) == 0 && bytes[15] == 0x7B;
}

std::int32_t valueBytes(const std::string& bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[11 + i])} << (8 * i);
    return std::bit_cast<std::int32_t>(value);
}

// A writer killed at any instant must leave the previous or the next value, never a torn file.
TEST(SaveStoreCrash, KilledWriterAlwaysLeavesACompleteRecord) {
    test::TempFolder temp;
    const std::string key = "counter";
    SaveStore(temp.path(), nullptr).saveInt(0, key);

    std::mt19937 random(0x5EED); // fixed so a failure can be replayed
    std::uniform_int_distribution<int> lifetimeMicros(100, 4000);
    std::int32_t previous = 0;
    for (int round = 0; round < 50; ++round) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Any report here means the writer failed; exit so the parent sees it was not killed.
            SaveStore writer(temp.path(), [](const std::string&) { ::_exit(3); });
            for (std::int32_t value = writer.loadInt(key) + 1;; ++value)
                writer.saveInt(value, key);
        }
        ::usleep(static_cast<useconds_t>(lifetimeMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer stopped by itself in round " << round << ", status " << status;

        const std::string bytes = test::readBytes(temp / key);
        ASSERT_TRUE(hasRecordFraming(bytes)) << "round " << round << ": " << bytes.size() << " bytes";
        const std::int32_t value = valueBytes(bytes);
        ASSERT_GE(value, previous) << "round " << round << " went back to an older value";
        previous = value;
    }
    test::WarningLog log;
    EXPECT_EQ(SaveStore(temp.path(), log.sink()).loadInt(key), previous);
    EXPECT_TRUE(log.messages.empty());
}

} // namespace
} // namespace lv
