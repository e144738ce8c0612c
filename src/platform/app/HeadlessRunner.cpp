#include "platform/app/HeadlessRunner.h"

#include "platform/app/Session.h"

namespace lv {

int runHeadless(Session& session) {
    const AppOptions& o = session.options();
    const bool limited = o.frames.has_value();
    // The built-in player ends the run itself; the cap only stops one that is lost.
    const double cap =
        o.seconds.value_or(session.autopiloted() ? kAutopilotSeconds : kDefaultHeadlessSeconds);
    while (!session.finished()) {
        if (!limited && session.engine().time().realTime + 1e-9 >= cap) break;
        session.frame(o.dt);
    }
    return session.exitStatus();
}

} // namespace lv
