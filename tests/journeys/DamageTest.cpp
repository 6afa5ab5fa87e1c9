#include "tests/support/BoardPlayer.h"
#include "tests/support/HubPlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr auto kName = "ImageView_HeadBack/Label_Name";

using Files = std::map<fs::path, std::string>;

/// What the game keeps in its data folder, without the embedded server's database, the folder's lock, the host's clock
/// and the sandboxes' journal, none of which a phone would hold.
Files keptFiles(const fs::path& folder) {
    static const std::set<fs::path> kNotKept = {"lock", "virtual-time", "sandbox/journal.log"};
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path name = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && *name.begin() != "server" && !kNotKept.contains(name))
            files[name] = readFile(entry.path());
    }
    return files;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Each leaves a kept file as a crash, a full storage or a stray write might.
struct Damage {
    const char* name;
    bool kills; ///< Kills the game instead of closing it.
    void (*apply)(const fs::path& path, const std::string& bytes);
};

const Damage kDamages[] = {
    {"deleted", false, [](const fs::path& path, const std::string&) { fs::remove(path); }},
    {"emptied", false, [](const fs::path& path, const std::string&) { writeFile(path, ""); }},
    {"cut in half", false,
     [](const fs::path& path, const std::string& bytes) { writeFile(path, bytes.substr(0, bytes.size() / 2)); }},
    {"overwritten", false,
     [](const fs::path& path, const std::string& bytes) {
         std::string garbled = bytes;
         for (char& byte : garbled)
             byte = static_cast<char>(~byte);
         writeFile(path, garbled);
     }},
    // A kill during a save leaves the half of the new file beside the old one.
    {"killed while saving", true,
     [](const fs::path& path, const std::string& bytes) {
         writeFile(fs::path(path).replace_filename("4242-0.part"), bytes.substr(0, bytes.size() / 2));
     }},
};

TEST(DamageJourney, EachKeptFileDamagedInTurnOrAKillDuringASaveStillStartsAsTheSamePlayer) {
    Phone phone;
    reachHub(phone);
    startMatchWith(phone, "Oscar");
    playTurn(phone);
    phone.await("Cubehall.csb");
    const std::string name = phone.text(kName);
    Files kept;
    phone.restart([&] { kept = keptFiles(phone.dataDir()); });
    reachHub(phone);
    ASSERT_GE(kept.size(), 5u);

    // The log of a start is read when the game closes, at the next start.
    std::string previous = "none";
    for (const auto& [file, bytes] : kept) {
        for (const Damage& damage : kDamages) {
            const std::string current = fmt::format("{} {}", file.string(), damage.name);
            SCOPED_TRACE(
                fmt::format("starting with {}; what the log holds is from the start with {}", current, previous));
            previous = current;
            // Named, since clang before 16 captures no structured binding by default.
            const auto harm = [&, &file = file, &bytes = bytes] {
                for (const auto& [other, content] : kept) {
                    fs::create_directories((phone.dataDir() / other).parent_path());
                    writeFile(phone.dataDir() / other, content);
                }
                damage.apply(phone.dataDir() / file, bytes);
            };
            try {
                damage.kills ? phone.killAndRestart(harm) : phone.restart(harm);
                EXPECT_EQ(reachHub(phone).text(kName), name);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
    SCOPED_TRACE("the log of the start with " + previous);
    phone.restart();
}

} // namespace
} // namespace test
