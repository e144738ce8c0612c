#include "platform/app/HeadlessRunner.h"

#include "platform/app/Session.h"

namespace lv {

int runHeadless(Session& session) {
    const AppOptions& o = session.options();
    const bool limited = o.seconds || o.frames;
    const double cap = o.seconds.value_or(kDefaultHeadlessSeconds);
    while (!session.finished()) {
        if (!limited && session.engine().time().realTime + 1e-9 >= cap) break;
        session.frame(o.dt);
    }
    return 0;
}

} // namespace lv
