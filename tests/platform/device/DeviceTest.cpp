/*
 * Checks two things: which language name comes out of a locale string or a set of environment
 * variables, and how a web address is passed to an external opener program. The language tests
 * compare tables of inputs and answers. The opener tests start real processes, named by
 * LANTERNVALE_OPEN_COMMAND, which ScopedEnv sets for the length of one test. A started opener
 * finishes on its own schedule, so those tests poll with waitUntil for a file it writes or for its
 * entry in /proc to go.
 */
#include "platform/device/Device.h"

#include "platform/storage/EnvironmentTable.h"
#include "platform/storage/StorageTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace lv {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace fs = std::filesystem;

struct LocaleCase {
    const char* locale;
    const char* language;
};

// Letter case, codeset and modifier make no difference, and '-' separates parts as well as '_'.
// For Chinese a script outranks a region: zh_HK is Traditional, yet zh-Hans-HK is Simplified. The
// language part must match whole, so "english" is Unknown.
TEST(SystemLanguage, MapsLocaleNames) {
    const std::vector<LocaleCase> cases = {
        {"ko_KR.UTF-8", "Korean"},
        {"en_US", "English"},
        {"ja", "Japanese"},
        {"pt_BR.utf8", "Portuguese"},
        {"DE_de", "German"},
        {"sr_RS@latin", "SerboCroatian"},
        {"hr_HR", "SerboCroatian"},
        {"bs", "SerboCroatian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"nn", "Norwegian"},
        {"no", "Norwegian"},
        {"iw_IL", "Hebrew"},
        {"he", "Hebrew"},
        {"hi_IN", "Hindi"},
        {"zh", "Chinese"},
        {"zh_CN.GB18030", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.UTF-8", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"pt-BR", "Portuguese"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"eo", "Unknown"},
        {"english", "Unknown"},
        {"_US", "Unknown"},
    };
    for (const LocaleCase& c : cases)
        EXPECT_EQ(systemLanguageFromLocale(c.locale), c.language) << c.locale;
}

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> environment;
    const char* language;
};

// LANGUAGE is a colon-separated list searched from the left: in ":eo:de" the empty entry and the
// unknown eo are passed over and de gives German, so LANG is not used. An empty variable counts as
// unset, and a LANGUAGE with no known entry falls through to the next variable.
TEST(SystemLanguage, ReadsTheEnvironmentInPriorityOrder) {
    const std::vector<EnvironmentCase> cases = {
        {"LANGUAGE first", {{"LANGUAGE", "fr_FR:de"}, {"LC_ALL", "ko_KR.UTF-8"}}, "French"},
        {"unknown LANGUAGE entries skipped", {{"LANGUAGE", ":eo:de"}, {"LANG", "ko_KR"}}, "German"},
        {"LANGUAGE of nothing known", {{"LANGUAGE", "eo"}, {"LANG", "ko_KR"}}, "Korean"},
        {"empty LANGUAGE", {{"LANGUAGE", ""}, {"LANG", "ja_JP"}}, "Japanese"},
        {"LC_ALL over the rest",
         {{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "ja_JP"}},
         "Spanish"},
        {"empty LC_ALL", {{"LC_ALL", ""}, {"LC_MESSAGES", "it_IT"}, {"LANG", "ja_JP"}}, "Italian"},
        {"LANG last", {{"LANG", "zh_TW.UTF-8"}}, "ChineseTraditional"},
        {"C locale", {{"LANG", "C"}}, "Unknown"},
        {"nothing set", {}, "Unknown"},
    };
    for (const EnvironmentCase& c : cases)
        EXPECT_EQ(systemLanguage(test::environmentOf(c.environment)), c.language) << c.name;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before setenv runs, because setenv may invalidate the pointer that
    // getenv returned. The name is kept as a bare pointer, so it must outlive this object; string
    // literals do.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    // A variable that did not exist before is removed again, not left behind as an empty string.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The opener runs detached, so its effects are awaited rather than assumed.
template <typename Done> bool waitUntil(Done done) {
    // 1000 polls of 10 ms give the condition about ten seconds before the wait gives up.
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

TEST(OpenWebAddress, RefusesAnythingButPlainWebAddresses) {
    // An address that slipped through would fail to start the opener instead of being refused.
    ScopedEnv opener("LANTERNVALE_OPEN_COMMAND", "/nonexistent/should-not-run");
    const std::vector<std::string> refused = {
        "",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "ftp://example.com/",
        "-http://example.com",
        "--help",
        "example.com",
        "http:/example.com",
        "http://",
        "https:///path",
        "http://a b",
        "http://a\nb",
        "http://a\tb",
        "http://a\rb",
        std::string("http://a\0b", 10),
        "http://a\x7F",
        "http://a\xC2\x85" // NEL, a C1 control
        "b",
        "http://a\xFF",     // not UTF-8
        "http://a\xE2\x82", // cut-off sequence
        "http://a\xC0\xAF", // overlong '/'
        "http://" + std::string(9000, 'a'),
    };
    for (const std::string& url : refused) {
        std::string error;
        EXPECT_FALSE(openWebAddress(url, &error)) << url;
        // A failed start also returns false, so the message is what proves that the address itself
        // was turned down.
        EXPECT_THAT(error, HasSubstr("refusing")) << url;
        EXPECT_FALSE(openWebAddress(url, nullptr)) << "a null error pointer must be fine";
    }
}

TEST(OpenWebAddress, PassesTheAddressAsOneUnmodifiedArgument) {
    test::TempFolder temp;
    const fs::path script = temp / "record-args";
    const fs::path out = temp / "args";
    {
        // The inner block closes the stream before the script is run: its text must be on disk,
        // and Linux refuses to execute a file that is still open for writing.
        std::ofstream file(script);
        // Written under a temporary name and renamed, so the test never reads a half-written file.
        file << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$LV_TEST_OUT.part\" && mv "
                "\"$LV_TEST_OUT.part\" "
                "\"$LV_TEST_OUT\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    ScopedEnv opener("LANTERNVALE_OPEN_COMMAND", script.string());
    // The script learns its output path from the environment, so "$#" counts nothing but the
    // arguments that openWebAddress passed.
    ScopedEnv output("LV_TEST_OUT", out.string());

    const std::vector<std::string> urls = {
        "https://example.com/a?q=1;rm$(id)`id`&x='y'\"z\"|w>v<u*#frag",
        "HTTP://예시.한국/경로?말=값",
        "http://example.com/%20%0A",
    };
    for (const std::string& url : urls) {
        // The file from the previous address has to go first, or waitUntil would succeed at once
        // and the old contents would be compared.
        fs::remove(out);
        std::string error;
        ASSERT_TRUE(openWebAddress(url, &error)) << error;
        ASSERT_TRUE(waitUntil([&] { return fs::exists(out); })) << "the opener never ran for " << url;
        EXPECT_EQ(test::readBytes(out), "1\n" + url);
    }
}

// The failure to start comes back from the call itself, and the message names the command that was
// tried.
TEST(OpenWebAddress, ReportsAnOpenerThatCannotStart) {
    ScopedEnv opener("LANTERNVALE_OPEN_COMMAND", "/nonexistent/lanternvale-opener");
    std::string error;
    EXPECT_FALSE(openWebAddress("https://example.com/", &error));
    EXPECT_THAT(error, HasSubstr("/nonexistent/lanternvale-opener"));
    EXPECT_THAT(error, Not(HasSubstr("refusing")));
}

// Processes whose parent is this test; an opener that is never waited for stays here as a zombie.
std::vector<pid_t> childProcesses() {
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Process folders in /proc are named by their number alone; other entries are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = test::readBytes(entry.path() / "stat");
        const std::size_t close = stat.rfind(')'); // the command name may contain spaces or ')'
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        // For "812 (a) b) Z 700", scanning after the last ')' reads state Z and parent 700. The
        // state is read just to get past it to the parent.
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == ::getpid())
            children.push_back(std::stoi(name));
    }
    return children;
}

TEST(OpenWebAddress, LeavesNoZombieBehind) {
    ScopedEnv opener("LANTERNVALE_OPEN_COMMAND", "true");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(openWebAddress("https://example.com/", nullptr));
    // Running children count as well as zombies, so the list empties once all three openers have
    // exited and been reaped. It also means that this process must have no other children during
    // the test.
    EXPECT_TRUE(waitUntil([] { return childProcesses().empty(); })) << "an exited opener was never reaped";
}

} // namespace
} // namespace lv
