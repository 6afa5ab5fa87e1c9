#include "server/LocalServer.h"
#include "server/players/Accounts.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace test {
namespace {

constexpr auto kDatabase = "server.db";
constexpr std::size_t kPage = 4096;
constexpr auto kDevice = "device-of-ann-5e0c";

/// A world in which a guest has played, as a server that has stopped leaves it.
class WorldFile : public testing::Test {
protected:
    WorldFile() {
        const server::LocalServer server({.dataDir = m_made.path()});
        RemotePlayer ann(server.port(), kDevice);
        m_annId = ann.id;
    }

    [[nodiscard]] std::string database() const { return readFile(m_made.path() / kDatabase); }

    TempDir m_made;
    int64_t m_annId = 0;
};

TEST_F(WorldFile, AStoppedServersDatabaseAloneHoldsItsWorld) {
    const TempDir moved;
    moved.write(kDatabase, database());
    const server::LocalServer server({.dataDir = moved.path()});
    EXPECT_EQ(RemotePlayer(server.port(), kDevice).id, m_annId);
}

TEST_F(WorldFile, KeepsOnlyADigestOfAGuestsIdentityAndDigestsThoseOfAnEarlierVersionOnce) {
    EXPECT_EQ(database().find(kDevice), std::string::npos);
    {
        server::Database db(m_made.path() / kDatabase);
        db.transact([&] {
            auto identity = db.find<server::Identity>("TRUE").value();
            identity.name = kDevice;
            db.save(identity);
            db.setVersion(0);
        });
    }
    for (int start = 0; start < 2; ++start) {
        const server::LocalServer server({.dataDir = m_made.path()});
        EXPECT_EQ(RemotePlayer(server.port(), kDevice).id, m_annId) << start;
    }
    EXPECT_EQ(database().find(kDevice), std::string::npos);
}

TEST_F(WorldFile, AnEmptyOrDamagedDatabaseIsRefusedByNameAndLeftAsItWas) {
    const std::string world = database();
    ASSERT_GT(world.size(), 8 * kPage);
    std::string zeroed = world;
    std::fill_n(zeroed.begin() + 2 * kPage, 3 * kPage, '\0');
    std::string flipped = world;
    flipped[world.size() - kPage] ^= '\xff';

    for (const auto& [damage, content] : {std::pair("empty", std::string()), std::pair("cut short", world.substr(0, 1)),
                                          std::pair("zeroed", zeroed), std::pair("flipped", flipped)}) {
        const TempDir folder;
        const auto file = folder.write(kDatabase, content);
        try {
            server::LocalServer server({.dataDir = folder.path()});
            ADD_FAILURE() << damage << " was served";
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(file.string())) << damage;
        }
        EXPECT_EQ(readFile(file), content) << damage;
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << damage;
    }
}

} // namespace
} // namespace test
