/*
 * Finds the player's language from the locale environment and opens web addresses in an external
 * program. The language lookup goes through the environment variables in order of priority and
 * maps a locale name to a language name by its first subtag. An address is checked first, and only
 * then handed as a single argument to a spawned launcher, with no shell in between. The child
 * starts with its own signal state and process group, and a background thread collects its exit
 * status.
 */
#include "platform/device/Device.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

// Passed to posix_spawnp so that the launcher sees the same environment as the game.
extern char** environ;

namespace lv {
namespace {

// Doubles as the signal that a locale was not recognized, which makes systemLanguage try the next
// entry in LANGUAGE.
constexpr std::string_view kUnknown = "Unknown";

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// ISO 639-1 codes, plus the retired ones (iw, in, sh) that older systems still report.
constexpr std::array kLanguages{
    LanguageCode{"af", "Afrikaans"},     LanguageCode{"ar", "Arabic"},
    LanguageCode{"eu", "Basque"},        LanguageCode{"be", "Belarusian"},
    LanguageCode{"bg", "Bulgarian"},     LanguageCode{"ca", "Catalan"},
    LanguageCode{"zh", "Chinese"},       LanguageCode{"cs", "Czech"},
    LanguageCode{"da", "Danish"},        LanguageCode{"nl", "Dutch"},
    LanguageCode{"en", "English"},       LanguageCode{"et", "Estonian"},
    LanguageCode{"fo", "Faroese"},       LanguageCode{"fi", "Finnish"},
    LanguageCode{"fr", "French"},        LanguageCode{"de", "German"},
    LanguageCode{"el", "Greek"},         LanguageCode{"he", "Hebrew"},
    LanguageCode{"iw", "Hebrew"},        LanguageCode{"hu", "Hungarian"},
    LanguageCode{"is", "Icelandic"},     LanguageCode{"id", "Indonesian"},
    LanguageCode{"in", "Indonesian"},    LanguageCode{"it", "Italian"},
    LanguageCode{"ja", "Japanese"},      LanguageCode{"ko", "Korean"},
    LanguageCode{"lv", "Latvian"},       LanguageCode{"lt", "Lithuanian"},
    LanguageCode{"nb", "Norwegian"},     LanguageCode{"nn", "Norwegian"},
    LanguageCode{"no", "Norwegian"},     LanguageCode{"pl", "Polish"},
    LanguageCode{"pt", "Portuguese"},    LanguageCode{"ro", "Romanian"},
    LanguageCode{"ru", "Russian"},       LanguageCode{"sr", "SerboCroatian"},
    LanguageCode{"hr", "SerboCroatian"}, LanguageCode{"bs", "SerboCroatian"},
    LanguageCode{"sh", "SerboCroatian"}, LanguageCode{"sk", "Slovak"},
    LanguageCode{"sl", "Slovenian"},     LanguageCode{"es", "Spanish"},
    LanguageCode{"sv", "Swedish"},       LanguageCode{"th", "Thai"},
    LanguageCode{"tr", "Turkish"},       LanguageCode{"uk", "Ukrainian"},
    LanguageCode{"vi", "Vietnamese"},    LanguageCode{"hi", "Hindi"},
};

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    // Changes only A to Z, whatever the C locale is; bytes of multi-byte characters pass through
    // untouched.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Region or script subtags decide which written Chinese the player reads.
std::string_view chineseVariant(const std::vector<std::string>& subtags) {
    // The first subtag that decides wins, and they are expected in lower case: "zh_Hant_HK" is
    // settled by "hant".
    for (const std::string& tag : subtags) {
        if (tag == "hans" || tag == "cn" || tag == "sg") return "ChineseSimplified";
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return "ChineseTraditional";
    }
    return "Chinese";
}

// Decodes one UTF-8 sequence at `i`; false for malformed, overlong or surrogate encodings.
bool nextCodePoint(std::string_view text, std::size_t& i, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra;
    // The lead byte gives the number of bytes that follow. C0, C1 and anything above F4 are left
    // out, since they could only begin overlong forms or values past U+10FFFF.
    if (lead < 0x80) {
        cp = lead;
        extra = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        cp = lead & 0x1F;
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        cp = lead & 0x0F;
        extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // The last byte of the sequence must still lie inside the text, or the loop below would read
    // past its end.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives
        // 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Smallest value that needs each length, indexed by the number of extra bytes. E0 80 80
    // decodes to 0, below 0x800, and is rejected as overlong.
    constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    // The index moves only on success, past the whole sequence, so a caller can loop on it but
    // must stop at false.
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

// Returns the reason an address is refused, or an empty string when it may be opened.
std::string webAddressProblem(std::string_view url) {
    constexpr std::size_t kMaxLength = 8192;
    if (url.size() > kMaxLength) return "the address is longer than " + std::to_string(kMaxLength) + " bytes";
    const std::string lower = lowerAscii(url.substr(0, 8));
    std::size_t schemeLength = 0;
    if (lower.starts_with("http://"))
        schemeLength = 7;
    else if (lower.starts_with("https://"))
        schemeLength = 8;
    else
        return "only http:// and https:// addresses can be opened";
    if (url.size() == schemeLength ||
        std::string_view("/?#").find(url[schemeLength]) != std::string_view::npos)
        return "the address has no host";

    for (std::size_t i = 0; i < url.size();) {
        char32_t cp;
        if (!nextCodePoint(url, i, cp)) return "the address is not valid UTF-8";
        if (cp == ' ') return "the address contains a space";
        // Covers the ASCII controls, DEL and the C1 range, which only shows up once the bytes are
        // decoded.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return "the address contains a control character";
    }
    return {};
}

std::string errnoText(int err) {
    return std::generic_category().message(err);
}

// The launcher usually exits at once, but it may also become the browser; a detached waiter reaps it
// whenever it ends so no zombie is left behind, without a SIGCHLD handler that could disturb others.
void reapInBackground(pid_t pid) {
    auto wait = [pid] {
        // A signal can interrupt the wait before the child ends, so only that error is retried.
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    };
    try {
        // The thread holds its own copy of the pid, so it can outlive this call.
        std::thread(wait).detach();
    } catch (const std::system_error&) {
        ::waitpid(pid, nullptr, WNOHANG); // out of threads: best effort
    }
}

// posix_spawn attributes and file actions that free themselves on every return path.
struct SpawnSetup {
    posix_spawnattr_t attr{};
    posix_spawn_file_actions_t actions{};
    // Stays nonzero until its init call succeeds, so the destructor frees only what was really set
    // up.
    int attrInit = -1;
    int actionsInit = -1;
    SpawnSetup() {
        attrInit = posix_spawnattr_init(&attr);
        actionsInit = posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSetup() {
        if (attrInit == 0) posix_spawnattr_destroy(&attr);
        if (actionsInit == 0) posix_spawn_file_actions_destroy(&actions);
    }
    // A copy would destroy the same attributes twice.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Returns 0 or the first error number. The posix_spawn functions return their errors directly
    // instead of setting errno, so each result is passed on as it is.
    int prepare() {
        if (attrInit != 0) return attrInit;
        if (actionsInit != 0) return actionsInit;
        // The browser must not inherit the game's blocked or ignored signals (e.g. an ignored SIGPIPE),
        // nor share its process group, or Ctrl+C on the game's terminal would close it too.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        // The action of these two signals cannot be changed, so they are left out of the set to
        // reset.
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP;
        if (int rc = posix_spawnattr_setflags(&attr, flags)) return rc;
        if (int rc = posix_spawnattr_setsigmask(&attr, &none)) return rc;
        if (int rc = posix_spawnattr_setsigdefault(&attr, &all)) return rc;
        // Group 0 puts the child in a new process group named after its own pid.
        if (int rc = posix_spawnattr_setpgroup(&attr, 0)) return rc;
        // Standard input reads as empty, so the launcher cannot take keystrokes from the game's
        // terminal.
        if (int rc = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0)) return rc;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // Save files, sockets and GPU handles are none of the browser's business.
        if (int rc = posix_spawn_file_actions_addclosefrom_np(&actions, 3)) return rc;
#endif
        return 0;
    }
};

} // namespace

std::string systemLanguageFromLocale(const std::string& localeName) {
    std::string_view name = localeName;
    name = name.substr(0, name.find_first_of(".@")); // codeset and modifier say nothing about language

    std::vector<std::string> parts;
    // Splits at both separators: "zh_Hant-TW" becomes zh, hant, tw. Even an empty name yields one
    // empty part, so front() below is valid and the lookup simply finds nothing.
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find_first_of("_-", start);
        parts.push_back(lowerAscii(name.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::string& language = parts.front();
    // Names without a language, such as "C" or "POSIX", match no entry and come out as Unknown.
    for (const LanguageCode& entry : kLanguages) {
        if (entry.code != language) continue;
        if (language == "zh") return std::string(chineseVariant({parts.begin() + 1, parts.end()}));
        return std::string(entry.name);
    }
    return std::string(kUnknown);
}

std::string systemLanguage() {
    return systemLanguage([](const char* name) { return std::getenv(name); });
}

std::string systemLanguage(const std::function<const char*(const char*)>& getEnv) {
    // LANGUAGE is a colon-separated list in order of preference. With "xx:de" the first entry is
    // not recognized and the result is German; if no entry is recognized, the variables below
    // decide.
    if (const char* list = getEnv("LANGUAGE")) {
        std::string_view entries = list;
        while (!entries.empty()) {
            const std::size_t end = entries.find(':');
            const std::string entry(entries.substr(0, end));
            entries.remove_prefix(end == std::string_view::npos ? entries.size() : end + 1);
            if (entry.empty()) continue;
            std::string language = systemLanguageFromLocale(entry);
            if (language != kUnknown) return language;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(variable);
        // The first variable that is set and not empty decides, even if its language is unknown:
        // LC_ALL=C hides LANG=de_DE.
        if (value && *value) return systemLanguageFromLocale(value);
    }
    return std::string(kUnknown);
}

bool openWebAddress(const std::string& url, std::string* error) {
    auto fail = [error](std::string reason) {
        // Callers that do not need the reason may pass null.
        if (error) *error = std::move(reason);
        return false;
    };
    if (const std::string problem = webAddressProblem(url); !problem.empty())
        return fail("refusing to open the address: " + problem);

    // Lets tests and unusual desktops substitute their own opener.
    const char* custom = std::getenv("LANTERNVALE_OPEN_COMMAND");
    // The value is one program name, not a command line, so options in it would be taken as part
    // of the name. An empty value counts as unset.
    std::string program = custom && *custom ? custom : "xdg-open";
    std::string argument = url;
    // argv wants writable, null-terminated strings, hence the local copies; they must stay alive
    // until the spawn call returns.
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};

    SpawnSetup setup;
    if (const int rc = setup.prepare())
        return fail("cannot prepare to start '" + program + "': " + errnoText(rc));
    pid_t pid = -1;
    // Looks the program up in PATH.
    if (const int rc = posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ))
        return fail("cannot start '" + program + "': " + errnoText(rc));
    reapInBackground(pid);
    // True means that the launcher was started, not that a page was shown; its exit status is not
    // looked at.
    return true;
}

} // namespace lv
