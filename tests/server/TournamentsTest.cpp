#include "tests/server/ServerTest.h"

namespace test {
namespace {

class Tournaments : public ServerTest {
protected:
    static int64_t enter(RemotePlayer& player) {
        return player.ask<C2SEnterTournament>(kToday).get<S2CTournamentData>().serialNumber;
    }

    /// Plays a run of nothing but that face, and gives the answer to its last box.
    Answer playRun(RemotePlayer& player, int face) {
        loadDice(face);
        const int64_t run = enter(player);
        Answer last;
        for (const Box box : kAllBoxes) {
            player.ask<C2STournamentRoll>(run);
            last = player.ask<C2STournamentPartResult>(run, box);
        }
        return last;
    }

    static LuckCardItem firstPairOf(const S2CLuckCardLottery& draw) {
        std::set<std::pair<int, int>> turned;
        for (const LuckCardItem& card : draw.luckCardList) {
            if (!turned.emplace(card.type, card.count).second)
                return card;
        }
        throw std::runtime_error("the draw has no pair");
    }
};

TEST_F(Tournaments, TheFirstRunIsFreeAndLaterOnesCostTheFee) {
    EXPECT_THAT(ann.ask<C2SEnterTournament>(kToday), (isBatch<S2CTournamentData, S2CCurrentTournament>()));
    for (int left = kDiamonds - 5; left >= 0; left -= 5)
        EXPECT_EQ(ann.ask<C2SEnterTournament>(kToday).get<S2CUserDiamond>().diamond, left);
    EXPECT_EQ(ann.ask<C2SEnterTournament>(kToday).error(), ServerError::DiamondNotEnough);

    const auto runs = ann.ask<C2SGamblingAndTournamentInfo>().get<S2CGamblingAndTournamentInfo>().currentTournamentList;
    ASSERT_THAT(runs, SizeIs(6));
    EXPECT_EQ(bob.ask<C2STournamentRoll>(runs[0].serialNumber).error(), ServerError::GamblingNotExist);
    EXPECT_EQ(ann.ask<C2SCurrentTournament>().get<S2CCurrentTournament>().leftTime, 12 * 3600);
}

TEST_F(Tournaments, StandingsPageWithoutTiesAndAnAllTimePrizeIsPaidOnce) {
    EXPECT_THAT(playRun(ann, 6),
                (isBatch<S2CTournamentPartResult, S2CLuckCardLottery, S2CEnterGlobalStanding, S2CUserDiamond>()));
    playRun(bob, 6);
    EXPECT_THAT(playRun(ann, 6), (isBatch<S2CTournamentPartResult, S2CLuckCardLottery>()));

    std::vector<TournamentStandingsItem> rows;
    int pages = 0;
    for (;; ++pages) {
        const auto page = ann.ask<C2SCurrentTournamentStandings>(rows.size()).get<S2CCurrentTournamentStandings>();
        if (page.tournamentStandings.empty())
            break;
        EXPECT_EQ(page.tournamentStandings.front().rank, rows.size() + 1);
        rows.insert(rows.end(), page.tournamentStandings.begin(), page.tournamentStandings.end());
    }
    EXPECT_GE(pages, 2);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &TournamentStandingsItem::score));
    const int rank = ann.ask<C2SCurrentTournament>().get<S2CCurrentTournament>().myRank;
    EXPECT_EQ(rows.at(rank - 1).userName, ann.name);
    EXPECT_EQ(rows.at(rank).userName, bob.name);
    EXPECT_EQ(rows.at(rank).score, kAllSixes);
}

TEST_F(Tournaments, MidnightPaysThePrizeAndExpiresOpenRunsOnce) {
    playRun(ann, 1);
    const int64_t open = enter(ann);
    const int rank = ann.ask<C2SCurrentTournament>().get<S2CCurrentTournament>().myRank;
    const int before = ann.diamonds();
    pass(72h);

    const Answer news = ann.ask<C2SGamblingProgress>();
    EXPECT_EQ(news.get<S2CTournamentExpire>().serialNumber, open);
    const auto prize = news.get<S2CTournamentPrize>().tournamentPrizeItemList.at(0);
    EXPECT_EQ(std::tuple(prize.tournamentId, prize.rank, prize.prize), std::tuple(kToday, rank, 5));
    EXPECT_EQ(news.get<S2CUserDiamond>().diamond, before + 5);
    // The next poll tells the balances again, and nothing else of this.
    EXPECT_THAT(ann.ask<C2SGamblingProgress>().messages, SizeIs(5));
    EXPECT_THAT(ann.ask<C2STournamentRoll>(open), isBatch<S2CTournamentExpire>());

    const Answer stale = ann.ask<C2SEnterTournament>(kToday);
    EXPECT_THAT(stale, isBatch<S2CCurrentTournament>());
    EXPECT_EQ(stale.get<S2CCurrentTournament>().tournamentId, kToday + 3);
    EXPECT_EQ(ann.ask<C2STournamentRecord>(kToday + 3).get<S2CTournamentRecord>().tournamentRecords.at(0).score,
              kAllOnes);
}

TEST_F(Tournaments, TheNextLoginBringsBackOpenRunsAndUnclaimedDraws) {
    const int64_t claimed = playRun(ann, 6).get<S2CLuckCardLottery>().serialNumber;
    const int64_t lost = playRun(ann, 6).get<S2CLuckCardLottery>().serialNumber;
    const int64_t open = enter(ann);
    ann.ask<C2SReceiveLuckCardLottery>(claimed);

    RemotePlayer later(port(), ann.device);
    EXPECT_THAT(later.ask<C2SCurrentTournament>().get<S2CCurrentTournamentList>().serialNumberList,
                testing::Contains(open));
    EXPECT_THAT(later.ask<C2SGamblingProgress>().all<S2CLuckCardLottery>(),
                ElementsAre(testing::Field(&S2CLuckCardLottery::serialNumber, lost)));
}

TEST_F(Tournaments, EachLuckCardDrawPaysItsFirstPairOnce) {
    auto draw = playRun(ann, 6).get<S2CLuckCardLottery>();
    EXPECT_EQ(bob.ask<C2SReceiveLuckCardLottery>(draw.serialNumber).error(), ServerError::OperateIllegal);
    for (int round = 0; round < 8; ++round) {
        ASSERT_THAT(draw.luckCardList, SizeIs(12));
        const S2CUserInfo before = ann.profile();
        const LuckCardItem pair = firstPairOf(draw);
        const Answer paid = ann.ask<C2SReceiveLuckCardLottery>(draw.serialNumber);
        switch (static_cast<LuckCardPrize>(pair.type)) {
        case LuckCardPrize::Diamonds: EXPECT_EQ(paid.get<S2CUserDiamond>().diamond, before.diamond + pair.count); break;
        case LuckCardPrize::Gold: EXPECT_EQ(paid.get<S2CUserGold>().gold, before.gold + pair.count); break;
        case LuckCardPrize::FreeRun: EXPECT_THAT(paid, (isBatch<S2CTournamentData, S2CCurrentTournament>())); break;
        }
        EXPECT_EQ(ann.ask<C2SReceiveLuckCardLottery>(draw.serialNumber).error(), ServerError::OperateIllegal);

        const int diamonds = ann.diamonds();
        const int64_t cause = draw.serialNumber;
        ann.ask<C2SBuyLuckCardLottery>(cause);
        draw = ann.ask<C2SBuyLuckCardLottery>(cause).get<S2CLuckCardLottery>();
        EXPECT_EQ(draw.causeSerialNumber, cause);
        EXPECT_EQ(ann.diamonds(), diamonds - 3);
    }
}

} // namespace
} // namespace test
