/*
 * Times the game's protocol coding against jsoncpp and zlib doing the same work on the same texts.
 * The texts are made once; then two closures, one for the game and one for the floor, run by turns
 * and the median of each is returned. One run covers a client's exchange: a request encoded and
 * packed, and a reply unpacked and decoded. Both closures throw on failure, so a broken run cannot
 * pass for a quick one.
 */
#include "Classes/logic/requests/S2CProtocolManager.h"
#include "Classes/protocol/MatchMessages.h"
#include "framework/core/net/WireCoding.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/ProtocolCoder.h"
#include "tests/bench/Modes.h"

#include <json/reader.h>
#include <json/writer.h>
#include <zlib.h>

#include <chrono>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kRounds = 2000;

/// The reply to the hub's poll, as the server sends it.
std::string matchListText(int matches) {
    // The fields are derived from the index, so the entries differ from each other while the same
    // count gives the same text. Entry 7, for example, has id 100007, status 7 % 5 = 2 and
    // opponent 2007.
    S2CGamblingProgress progress;
    for (int i = 0; i < matches; ++i) {
        GamblingProgressItem& item = progress.gamblingProgressList.emplace_back();
        item.gamblingId = 100'000 + i;
        item.bet = 100;
        item.status = i % 5;
        item.opponentId = 2000 + i;
        item.opponentName = "Opponent" + std::to_string(i);
        item.opponentPortrait = "http://127.0.0.1:8470/portrait/" + std::to_string(2000 + i) + ".png";
        item.timeDifference = 1'798'000'000 + i;
        item.dicePosition = i % 13;
        item.diceScore = i % 30;
        item.startTime = 1'797'900'000 + i;
    }
    S2CProtocolList list;
    list.protocolList.addProtocol(progress);
    return qel::encodeJson(list);
}

/// Raw deflate at the game's level, with zlib alone.
std::string deflated(const std::string& text) {
    z_stream stream{};
    // Negative window bits ask zlib for a bare deflate stream, without header or checksum.
    // inflated() has to use the same setting to read it.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the result can have, so a single call with Z_FINISH has
    // room to reach the end of the stream. The string is cut to the bytes written afterwards.
    std::string out(deflateBound(&stream, text.size()), '\0');
    // zlib's input pointer is not const by default, but deflate does not write through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The caller passes the length of the original text, because a raw deflate stream does not record
// it. With too small a size the end of the stream is not reached and this throws; with too large a
// one the result keeps zero bytes at its end.
std::string inflated(const std::string& body, size_t size) {
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    std::string out(size, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("inflate");
    inflateEnd(&stream);
    return out;
}

template <typename Work>
double secondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The median times of two pieces of work, taking turns so that a neighbour's work on the machine slows both alike.
template <typename Game, typename Floor>
CodecTimes medianTimes(const Game& game, const Floor& floor) {
    std::vector<double> gameTimes;
    std::vector<double> floorTimes;
    // With 2000 rounds, the median is the sample of rank ceil(0.5 * 2000) = 1000 after sorting.
    for (int round = 0; round < kRounds; ++round) {
        gameTimes.push_back(secondsOf(game));
        floorTimes.push_back(secondsOf(floor));
    }
    return {percentile(std::move(gameTimes), 0.5), percentile(std::move(floorTimes), 0.5)};
}

} // namespace

CodecTimes measureCodec(int matches) {
    registerReplyFactories();
    C2SGamblingProgress request;
    request.version = "1.0.0";
    request.token = "0123456789abcdef0123456789abcdef";
    const std::string requestText = qel::encodeJson(request);
    const std::string replyText = matchListText(matches);
    const qel::WireCoding client = qel::WireCoding::ofClient();
    // The server's packing happens once, outside the measured work, so the times hold the client's
    // side alone. The dereference relies on pack() having returned a result.
    const std::string replyBody = *qel::WireCoding::ofServer().pack(replyText);
    const qel::JsonProtocolCoder& coder = qel::JsonProtocolCoder::getDefaultInstance();

    const auto game = [&] {
        std::string text;
        coder.encode(request, text);
        // The reply is decoded only if the request was packed, as || stops at the first failure.
        // The text is made anew in each run, so it can be moved away here.
        if (!client.pack(std::move(text)) || !coder.decode(client.unpack(replyBody)))
            throw std::runtime_error("the game's codec failed");
    };

    // The same texts through jsoncpp's own writer and reader, and zlib.
    Json::Value requestValue;
    // Parsed ahead of the timing, so that the floor starts from a finished value, as the game
    // starts from a filled request.
    if (!qel::parseJson(requestText, requestValue))
        throw std::runtime_error("request");
    // The floor needs a reply body of its own, in plain raw deflate that inflated() can read
    // without the game's unpacking.
    const std::string plainReply = deflated(replyText);
    Json::StreamWriterBuilder writerBuilder;
    writerBuilder["indentation"] = "   ";
    const std::unique_ptr<Json::StreamWriter> writer(writerBuilder.newStreamWriter());
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // Follows the game's steps in the same order: write, deflate, inflate, parse. The checks on
    // the body and the parse also make use of both results.
    const auto floor = [&] {
        std::ostringstream out;
        writer->write(requestValue, &out);
        const std::string body = deflated(out.str());
        const std::string text = inflated(plainReply, replyText.size());
        Json::Value root;
        if (body.empty() || !reader->parse(text.data(), text.data() + text.size(), &root, nullptr))
            throw std::runtime_error("jsoncpp failed");
    };
    return medianTimes(game, floor);
}

} // namespace bench
