/*
 * Registers the sound components and the "clip" asset kind, and gathers the problems of the clip
 * files. One extension list serves both the asset kind and the search for shared names, so the two
 * cannot drift apart. checkAudioAssets puts the name clashes first, then the problems found by
 * checking the clips with loadAudioClip.
 */
#include "platform/audio/AudioRegistration.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/AudioClipFile.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/ContentAssetCache.h"
#include "platform/content/Registry.h"

namespace lv {

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>();
    registry.add<AudioListener>();
}

namespace {

const std::vector<std::string> kClipTypes = {".wav", ".ogg", ".json"};

// A clip is named by its file's stem, so two files with one stem leave it to the folder's order
// which of them plays.
std::vector<ContentProblem> clipsWithTwoFiles(const Content& content) {
    std::map<std::string, std::vector<std::string>> files; // stem -> file names, sorted
    std::error_code ec;
    // With ec passed, a folder that cannot be opened gives an empty listing instead of an
    // exception, and so no clashes.
    for (const auto& e : std::filesystem::directory_iterator(content.root() / "sounds", ec)) {
        const std::string type = e.path().extension().string();
        if (e.is_regular_file() && std::find(kClipTypes.begin(), kClipTypes.end(), type) != kClipTypes.end())
            files[e.path().stem().string()].push_back(e.path().filename().string());
    }
    std::vector<ContentProblem> problems;
    for (auto& [stem, names] : files) {
        if (names.size() < 2) continue;
        // Directory order is unspecified, so sorting keeps the report the same from run to run.
        // For bell.json, bell.ogg and bell.wav it gives two problems, on the .ogg and the .wav,
        // both pointing to bell.json.
        std::sort(names.begin(), names.end());
        for (size_t i = 1; i < names.size(); ++i)
            problems.push_back(
                {"sounds/" + names[i], "",
                 "the clip '" + stem + "' is also sounds/" + names[0] + "; keep one of the two files"});
    }
    return problems;
}

} // namespace

void addAudioAssetKinds(Content& content) {
    content.addAssetKind("clip", "sounds", kClipTypes);
}

std::vector<ContentProblem> checkAudioAssets(const Content& content) {
    std::vector<ContentProblem> problems = clipsWithTwoFiles(content);
    const auto files = checkContentAssets<AudioClip>(content, "clip", loadAudioClip);
    problems.insert(problems.end(), files.begin(), files.end());
    return problems;
}

} // namespace lv
