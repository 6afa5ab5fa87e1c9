/*
 * Checks what a server keeps in its database file and which files it refuses to start on. The
 * fixture runs a server once so that a guest has an account, then stops it; the tests copy, alter
 * or damage the file that remains and start another server on the result. A served world is
 * recognised by the device getting its old account id back. A refusal must name the file and the
 * cause, and must leave the bytes untouched with no log beside them.
 */
#include "server/LocalServer.h"
#include "server/Schema.h"
#include "server/players/Accounts.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/TempDir.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr auto kDatabase = "server.db";
constexpr std::size_t kPage = 4096;
constexpr auto kDevice = "device-of-ann-5e0c";
/// The user and group whom root becomes to meet the file's permissions, which root itself passes.
constexpr uid_t kNobody = 65534;

/// A database as SQL leaves it when it starts from these bytes, with no log beside it.
std::string madeBySql(std::string_view start, const std::string& sql) {
    const TempDir folder;
    const auto file = folder.write(kDatabase, start);
    // The connection is a temporary that closes at the end of this statement, so a log is folded
    // into the file before it is read. An empty start works because SQLite takes a file of no
    // bytes for a new database.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(sql);
    return readFile(file);
}

/// What starting a server on the folder throws as a user who is not root; empty when it starts.
std::string refusalToAnotherUser(const std::filesystem::path& dataDir) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    // The child gives up root for good, so the attempt runs in a process of its own and its
    // message comes back through the pipe.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        std::string said;
        // The order matters: once setuid has succeeded, the process may no longer change its
        // groups. A process that is not root skips this and tries as itself.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            said = "cannot become another user";
        } else {
            try {
                const server::LocalServer server({.dataDir = dataDir});
            } catch (const std::exception& refusal) {
                said = refusal.what();
            }
        }
        // The child leaves through _exit right after this, so neither the parent's destructors,
        // which would remove its folders, nor the remaining tests run twice.
        static_cast<void>(::write(ends[1], said.data(), said.size()));
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string said;
    std::array<char, 256> buffer{};
    // Reading ends at 0, which comes only when no write end is open; that is why the parent closes
    // its own first. The child is waited for after the reading, so it cannot hang on a full pipe.
    for (ssize_t read = 0; (read = ::read(ends[0], buffer.data(), buffer.size())) > 0;)
        said.append(buffer.data(), static_cast<std::size_t>(read));
    ::close(ends[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

/// A world in which a guest has played, as a server that has stopped leaves it.
class WorldFile : public testing::Test {
protected:
    WorldFile() {
        // Both the player and the server are local to the constructor and go in reverse order, so
        // the server has stopped and its file is complete before a test body begins.
        const server::LocalServer server({.dataDir = m_made.path()});
        RemotePlayer ann(server.port(), kDevice);
        m_annId = ann.id;
    }

    [[nodiscard]] std::string database() const { return readFile(m_made.path() / kDatabase); }

    /// Expects the file to be left byte for byte as it was, with nothing beside it.
    static void expectLeftAsItWas(const std::filesystem::path& file, const std::string& content,
                                  std::string_view what) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
        EXPECT_TRUE(readFile(file) == content) << what << " has changed";
        // SQLite puts these two files beside a database whose changes go to a write-ahead log;
        // finding one would show that the refused file had been opened for more than a look.
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << what;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm")) << what;
    }

    TempDir m_made;
    int64_t m_annId = 0;
};

TEST_F(WorldFile, AStoppedServersDatabaseAloneHoldsItsWorld) {
    const TempDir moved;
    // Only the database file moves to the new folder, so the known id can come from nowhere else.
    moved.write(kDatabase, database());
    const server::LocalServer server({.dataDir = moved.path()});
    EXPECT_EQ(RemotePlayer(server.port(), kDevice).id, m_annId);
}

TEST_F(WorldFile, ACopyOfTheFileTakenWhileItsServerRunsHoldsTheAccountsMadeBeforeItsLastFold) {
    constexpr auto kFold = 100ms;
    const TempDir live;
    const TempDir copy;
    int64_t firstId = 0;
    int64_t secondId = 0;
    {
        const server::LocalServer server({.dataDir = live.path(), .foldLogEvery = kFold});
        firstId = RemotePlayer(server.port(), "device-of-first").id;
        secondId = RemotePlayer(server.port(), "device-of-second").id;
        // No request follows the accounts: the fold comes by itself.
        std::this_thread::sleep_for(5 * kFold);
        // The copy is taken before the block ends, since a stopping server brings its file up to
        // date and the test would then prove nothing about the timed fold.
        copy.write(kDatabase, readFile(live.path() / kDatabase));
    }
    // A copy that held no world would hand the second device the first account's id.
    const server::LocalServer copied({.dataDir = copy.path()});
    EXPECT_EQ(RemotePlayer(copied.port(), "device-of-second").id, secondId);
    EXPECT_EQ(RemotePlayer(copied.port(), "device-of-first").id, firstId);
}

TEST_F(WorldFile, KeepsOnlyADigestOfAGuestsIdentityAndConvertsAndMarksAWorldOfAnEarlierReleaseOnce) {
    EXPECT_EQ(database().find(kDevice), std::string::npos);
    {
        // Turns the stored world into one of an earlier release: the guest's identity in plain
        // text, with neither version nor mark.
        server::Database db(m_made.path() / kDatabase);
        db.transact([&] {
            auto identity = db.find<server::Identity>("TRUE").value();
            identity.name = kDevice;
            db.save(identity);
            db.setVersion(0);
            db.setMark(0);
        });
    }
    // The first start converts the identity. The second must leave it alone, since a digest of the
    // digest would no longer match the device and the id would change.
    for (int start = 0; start < 2; ++start) {
        const server::LocalServer server({.dataDir = m_made.path()});
        EXPECT_EQ(RemotePlayer(server.port(), kDevice).id, m_annId) << start;
    }
    // The search covers the raw bytes, so a plain name left behind in an unused part of the file
    // would be found too.
    EXPECT_EQ(database().find(kDevice), std::string::npos);
    server::Database db(m_made.path() / kDatabase);
    EXPECT_EQ(db.mark(), server::kWorldMark);
    EXPECT_EQ(db.version(), server::kWorldVersion);
}

TEST_F(WorldFile, AFileThatHoldsNoWholeWorldIsRefusedByNameAndCauseAndLeftAsItWas) {
    const std::string world = database();
    // Makes sure that the damage below falls inside the file, which must be longer than 32768
    // bytes.
    ASSERT_GT(world.size(), 8 * kPage);
    std::string zeroed = world;
    // Clears bytes 8192 to 20479. The start of the file stays intact, so it still looks like a
    // database and the damage has to be found further in.
    std::fill_n(zeroed.begin() + 2 * kPage, 3 * kPage, '\0');
    std::string flipped = world;
    // Inverts a single byte, the first of the last 4096.
    flipped[world.size() - kPage] ^= '\xff';
    // A world is first kept in the log beside its file.
    std::string youngCopy;
    {
        const TempDir young;
        // With an hour between folds, none happens before the copy is taken, so the file read here
        // has no tables yet.
        const server::LocalServer server({.dataDir = young.path(), .foldLogEvery = 1h});
        youngCopy = readFile(young.path() / kDatabase);
    }
    const std::string notes =
        "CREATE TABLE notes (id INTEGER PRIMARY KEY, text); INSERT INTO notes (text) VALUES ('a')";
    const std::string newer = fmt::format("PRAGMA user_version = {}", server::kWorldVersion + 1);

    const struct {
        std::string_view what;
        std::string content;
        // Part of the expected message. The notes table appears twice: without a mark the missing
        // tables are the cause, while with application_id 7 the foreign owner is named instead.
        std::string_view cause;
    } refused[] = {
        {"empty", "", "is empty"},
        {"cut short", world.substr(0, 1), "is damaged (it is not a database)"},
        {"zeroed", zeroed, "is damaged"},
        {"flipped", flipped, "is damaged"},
        {"a young world's copy", youngCopy, "holds no world: it has no tables"},
        {"another program's", madeBySql("", notes), "has none of the world's tables"},
        {"another program's, marked", madeBySql("", notes + "; PRAGMA application_id = 7"),
         "belongs to another program"},
        {"clashing", madeBySql("", "CREATE TABLE users (id INTEGER PRIMARY KEY, nick)"),
         "its table users lacks the columns name,"},
        {"without wallets", madeBySql(world, "DROP TABLE wallets"), "lacks the table wallets"},
        {"with a column of its own", madeBySql(world, "ALTER TABLE users ADD COLUMN nick"),
         "its table users has the column nick"},
        {"newer", madeBySql(world, newer), "holds a world of a newer release"},
    };
    for (const auto& [what, content, cause] : refused) {
        const TempDir folder;
        const auto file = folder.write(kDatabase, content);
        try {
            server::LocalServer server({.dataDir = folder.path()});
            ADD_FAILURE() << what << " was served";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(file.string())) << what;
            EXPECT_THAT(refusal.what(), HasSubstr(cause)) << what;
        }
        expectLeftAsItWas(file, content, what);
    }
}

TEST_F(WorldFile, AWorldThatCannotBeWrittenIsRefusedByNameAndCause) {
    const std::string world = database();
    const struct {
        std::string_view what;
        std::filesystem::perms folder;
        std::filesystem::perms file;
        std::string_view cause;
    } refused[] = {
        {"a read-only file", std::filesystem::perms::all, std::filesystem::perms(0444), "cannot be written"},
        {"a read-only folder", std::filesystem::perms(0555), std::filesystem::perms(0666),
         "lies in a folder that cannot be written"},
    };
    for (const auto& [what, folderPermissions, filePermissions, cause] : refused) {
        const TempDir folder;
        std::filesystem::copy(m_made.path(), folder.path(), std::filesystem::copy_options::recursive);
        const auto file = folder.path() / kDatabase;
        std::filesystem::permissions(file, filePermissions);
        std::filesystem::permissions(folder.path(), folderPermissions);
        const std::string said = refusalToAnotherUser(folder.path());
        // The folder is opened to its owner again so that TempDir can remove what is in it.
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
        EXPECT_THAT(said, HasSubstr(file.string())) << what;
        EXPECT_THAT(said, HasSubstr(cause)) << what;
        // A lack of permission must not be mistaken for a broken file.
        EXPECT_THAT(said, testing::Not(HasSubstr("damaged"))) << what;
        expectLeftAsItWas(file, world, what);
    }
}

} // namespace
} // namespace test
