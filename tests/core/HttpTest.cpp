#include "framework/core/crypto/RC4.h"
#include "framework/core/net/EventHttpProtocolMan.h"
#include "framework/core/net/HttpMan.h"
#include "framework/core/net/ProtocolLoader.h"
#include "framework/core/net/URLLoader.h"
#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/Processor.h"
#include "framework/core/streams/Record.h"
#include "tests/support/EventLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ResidentMemory.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace qel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kTimeout = 60;
constexpr int kVoidReply = 200000;
constexpr int kNoReply = -1;
const std::string kVoidReplyBody = "\x72\x2f\x04\x44\x52\xef\x6b\x4b\x8b\x56\x1d\x03\x65\x04";

struct Chat : Record<Chat, Protocol> {
    static void fields(auto& self, auto&& field) { field("text", self.text); }

    std::string text;
};

class Http : public testing::Test {
protected:
    Http() {
        Thread::recordMainThreadId();
        HttpMan::getInstance().init({{HttpMan::kDownloadQueue, 4}, {HttpMan::kMessageQueue, 4}});
        Protocol::registerProtocol(kVoidReply, [] { return std::make_unique<Protocol>(); });
    }

    /// A loader whose events go to `heard`.
    std::shared_ptr<URLLoader> newLoader() {
        auto loader = URLLoader::newInstance();
        loader->setAutoDelete(true);
        loader->addEventListener(kEventTypeLoadStart, this, [this] { heard.emplace_back("start"); });
        loader->addEventListener(kEventTypeLoadFailed, this, [this] { heard.emplace_back("failed"); });
        loader->addEventListener(kEventTypeLoadComplete, this, [this](const URLLoadEvent& event) {
            heard.push_back("got " + event.loader.getContent());
        });
        return loader;
    }

    std::string outcomeOf(const std::string& url, int timeout = kTimeout) {
        newLoader()->get(url, "", timeout, HttpMan::kDownloadQueue);
        EXPECT_TRUE(deliverEventsUntilIdle());
        return heard.back();
    }

    /// The type of each reply that completes the request.
    std::vector<int> send(const Protocol& message, WireCoding coding = WireCoding::ofClient()) {
        std::vector<int> replies;
        const auto loader = ProtocolLoader::newInstance();
        loader->coder = &JsonProtocolCoder::getDefaultInstance();
        loader->setWireCoding(std::move(coding));
        loader->addEventListener(kEventTypeProtocolLoaderComplete, this, [&](const ProtocolLoaderCompleteEvent& event) {
            EXPECT_TRUE(Thread::isInMainThread());
            replies.push_back(event.protocol ? event.protocol->type : kNoReply);
        });
        loader->post(server.url("/api"), message, kTimeout);
        EXPECT_TRUE(deliverEventsUntilIdle());
        return replies;
    }

    test::LogCapture log;
    LoopbackServer server;
    std::vector<std::string> heard;
};

TEST_F(Http, AMessageTravelsDeflatedAndEncipheredAndItsReplyReachesTheMainThread) {
    server.serve("/api", {kVoidReplyBody});
    EXPECT_THAT(send(Protocol(2)), ElementsAre(kVoidReply));

    std::string body = server.requests().at(0).body;
    EXPECT_EQ(WireCoding::ofServer().unpack(body), "{\n   \"type\" : 2\n}\n");
    RC4(WireCoding::ofClient().sendKey).crypt(body);
    EXPECT_TRUE(ZLibUtil::inflate(body, body));
}

TEST_F(Http, AnAnswerThatIsNoMessageCompletesTheRequestWithNone) {
    const auto packed = [](const std::string& text) { return *WireCoding::ofServer().pack(text); };
    const std::vector<LoopbackServer::Response> answers{{.body = kVoidReplyBody, .status = 404},
                                                        {.body = kVoidReplyBody, .cutOff = true},
                                                        {""},
                                                        {"garbage"},
                                                        {packed(R"({"type": 7})")},
                                                        {packed(std::string(5000, '['))}};
    for (const auto& answer : answers) {
        server.serve("/api", answer);
        EXPECT_THAT(send(Protocol(2)), ElementsAre(kNoReply));
    }
    EXPECT_THAT(log.text(), HasSubstr("error:HttpProtocolMan, received invalid protocol"));
}

/// Zero bytes, deflated raw a mebibyte at a time: a full flush leaves nothing of one behind, so each deflates alike.
std::string deflatedZeros(size_t mebibytes) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY),
              Z_OK);
    std::string zeros(size_t{1} << 20, '\0');
    std::string piece(deflateBound(&stream, zeros.size()), '\0');
    const auto deflatePiece = [&](size_t size, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = static_cast<uInt>(piece.size());
        EXPECT_NE(deflate(&stream, flush), Z_STREAM_ERROR);
        return piece.substr(0, piece.size() - stream.avail_out);
    };
    const std::string mebibyte = deflatePiece(zeros.size(), Z_FULL_FLUSH);
    std::string deflated;
    for (size_t count = 0; count < mebibytes; ++count)
        deflated += mebibyte;
    deflated += deflatePiece(0, Z_FINISH);
    deflateEnd(&stream);
    return deflated;
}

/// As HTTP's deflate encoding sends them: with zlib's header and the checksum of the zeros.
std::string zlibWrapped(const std::string& deflatedZeros, size_t mebibytes) {
    const std::string zeros(size_t{1} << 20, '\0');
    const uLong mebibyteSum = adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    uLong sum = 1;
    for (size_t count = 0; count < mebibytes; ++count)
        sum = adler32_combine(sum, mebibyteSum, static_cast<z_off_t>(zeros.size()));
    std::string wrapped = "\x78\xDA" + deflatedZeros;
    for (const int shift : {24, 16, 8, 0})
        wrapped += static_cast<char>((sum >> shift) & 0xFF);
    return wrapped;
}

TEST_F(Http, AnAnswerThatInflatesFarBeyondTheLargestFailsAndLeavesTheGameItsSize) {
    // A quarter of a gigabyte shows the bounds as well as a gigabyte would, and leaves the machine some memory should
    // they fail.
    constexpr size_t kMebibytes = 256;
    const std::string zeros = deflatedZeros(kMebibytes);
    ASSERT_LT(zeros.size(), 300'000U);
    std::string reply = zeros;
    RC4(WireCoding::ofClient().recvKey).crypt(reply);
    server.serve("/api", {reply});
    server.serve("/picture", {.body = zlibWrapped(zeros, kMebibytes), .encoding = "deflate"});
    const test::ResidentMemoryWatch memory;
    EXPECT_THAT(send(Protocol(2)), ElementsAre(kNoReply));
    // Compared whole, so that a failure does not print its megabytes.
    EXPECT_TRUE(outcomeOf(server.url("/picture")) == "failed");
    EXPECT_LT(memory.peakRise(), 100);

    // An answer far larger than any real one, within the bounds, is read as before.
    const std::string largeText =
        R"({"type": 200000, "text": ")" + std::string(WireCoding::kMaxReplySize / 2, 'x') + "\"}";
    server.serve("/api", {*WireCoding::ofServer().pack(largeText)});
    EXPECT_THAT(send(Protocol(2)), ElementsAre(kVoidReply));
    server.serve("/picture", {.body = zlibWrapped(deflatedZeros(1), 1), .encoding = "deflate"});
    EXPECT_TRUE(outcomeOf(server.url("/picture")) == "got " + std::string(size_t{1} << 20, '\0'));
}

TEST_F(Http, ARequestThatCannotBePackedOrIsOverTheSizeLimitFailsOnALaterFrameUnsent) {
    /// Writes no text, which does not deflate.
    struct Mute : ProtocolCoder {
        void encode(const Protocol&, std::string&) const override {}
        std::unique_ptr<Protocol> decode(const std::string&) const override { return nullptr; }
    };
    const Mute mute;
    server.serve("/api", {R"({"type": 200000})"});
    Chat chat;
    chat.text.assign(65536 - encodeJson(chat).size(), 'x');
    EXPECT_THAT(send(chat, {}), ElementsAre(kVoidReply));
    EXPECT_TRUE(server.requests().at(0).body == encodeJson(chat));
    EXPECT_EQ(log.text(), "");

    chat.text += 'x';
    const std::vector<const ProtocolCoder*> coders{&JsonProtocolCoder::getDefaultInstance(), &mute};
    for (const ProtocolCoder* coder : coders) {
        std::vector<int> replies;
        auto loader = ProtocolLoader::newInstance();
        loader->coder = coder;
        loader->compress = coder == &mute;
        loader->autoDelete = true;
        loader->addEventListener(kEventTypeProtocolLoaderComplete, this, [&](const ProtocolLoaderCompleteEvent& event) {
            replies.push_back(event.protocol ? event.protocol->type : kNoReply);
        });
        loader->post(server.url("/api"), chat, kTimeout);
        EXPECT_THAT(replies, IsEmpty());
        const std::weak_ptr<ProtocolLoader> watch = std::exchange(loader, nullptr);
        ASSERT_TRUE(deliverEventsUntilIdle());
        EXPECT_THAT(replies, ElementsAre(kNoReply));
        EXPECT_TRUE(watch.expired());
    }
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(log.text(), "error:HttpProtocolMan::post, protocol length invalid, length=65537\n"
                          "error:HttpProtocolMan::post, compress failed, length=0\n");
}

TEST_F(Http, TheSharedTransportProcessesAReplyOrReportsTheRequest) {
    struct Listing : Processor {
        void process(const Protocol& reply) const override { types.push_back(reply.type); }
        mutable std::vector<int> types;
    };
    auto& transport = EventHttpProtocolMan::getInstance();
    transport.coder = &JsonProtocolCoder::getDefaultInstance();
    transport.setWireCoding(WireCoding::ofClient());
    transport.addEventListener(kEventTypeHttpProtocolError, this,
                               [this](const HttpProtocolErrorEvent& event) { heard.push_back(event.url); });
    const auto get = [&](const std::string& path) {
        transport.get(server.url(path), kTimeout);
        EXPECT_TRUE(deliverEventsUntilIdle());
    };
    server.serve("/api", {kVoidReplyBody});
    get("/api");
    get("/missing");
    const auto processor = std::make_shared<Listing>();
    Processor::registerProcessor(kVoidReply, processor);
    get("/api");

    EXPECT_THAT(heard, ElementsAre(server.url("/api"), server.url("/missing")));
    EXPECT_THAT(processor->types, ElementsAre(kVoidReply));
}

TEST_F(Http, TheFinalStatusDecidesAndOnlyWebAddressesAreFollowed) {
    const test::TempDir folder;
    const std::string localFile = "file://" + folder.write("secret", "secret").string();
    server.serve("/bytes", {"a\0b"s});
    server.serve("/empty", {.status = 299});
    server.serve("/choice", {.status = 300});
    server.serve("/moved", {.status = 302, .location = "/bytes"});
    server.serve("/trap", {.status = 302, .location = localFile});

    EXPECT_EQ(outcomeOf(server.url("/moved")), "got a\0b"s);
    EXPECT_EQ(outcomeOf(server.url("/empty")), "got ");
    for (const std::string& url : {server.url("/choice"), server.url("/missing"), server.url("/trap"), localFile, ""s})
        EXPECT_EQ(outcomeOf(url), "failed") << url;

    // Over this protocol the path would reach the server as a request of the URL's own making.
    const size_t requestCount = server.requests().size();
    const std::string smuggler = "gopher" + server.url("/_GET%20/bytes%20HTTP/1.0%0D%0A%0D%0A").substr(4);
    EXPECT_EQ(outcomeOf(smuggler), "failed");
    EXPECT_EQ(server.requests().size(), requestCount);
}

TEST_F(Http, ASilentServerFailsTheLoadAtItsTimeLimit) {
    server.serve("/", {"too late"});
    server.pause();
    EXPECT_EQ(outcomeOf(server.url("/"), 1), "failed");
}

TEST_F(Http, AQueueRunsFourRequestsAtOnceAndHoldsTheClockUntilAllAreDone) {
    server.serve("/", {"x"});
    server.pause();
    newLoader()->get(server.url("/"), "", kTimeout, 2);
    EXPECT_FALSE(engine::Clock::isHeld());
    for (int count = 0; count < 5; ++count)
        newLoader()->get(server.url("/"), "", kTimeout, HttpMan::kDownloadQueue);

    ASSERT_TRUE(deliverEventsUntil([this] { return server.requests().size() >= 4; }));
    EXPECT_THAT(heard, ElementsAre("start", "start", "start", "start"));
    EXPECT_TRUE(engine::Clock::isHeld());
    server.resume();
    ASSERT_TRUE(deliverEventsUntilIdle());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "got x"), 5);
}

TEST_F(Http, AOneShotLoaderIsGoneAfterwardsAndReleasesItsListenersOnTheMainThread) {
    server.on("/echo", [](const LoopbackServer::Request& request) { return LoopbackServer::Response{request.body}; });
    // Empty data does not compress, so it is not sent and only fails.
    for (const std::string& data : {""s, "a\0b"s}) {
        auto loader = newLoader();
        loader->setCompress(true);
        loader->setEncryptKey("same", "same");
        std::shared_ptr<void> onRelease(nullptr, [](void*) { EXPECT_TRUE(Thread::isInMainThread()); });
        loader->addEventListener(kEventTypeLoadFailed, &log, [loader, onRelease = std::move(onRelease)] {});
        loader->post(server.url("/echo"), data, "", kTimeout, HttpMan::kDownloadQueue);
        EXPECT_EQ(loader->getIdentity(), server.url("/echo"));
        const std::weak_ptr<URLLoader> watch = std::exchange(loader, nullptr);
        ASSERT_TRUE(deliverEventsUntilIdle());
        EXPECT_TRUE(watch.expired());
    }
    EXPECT_EQ(log.text(), "error:URLLoader::post, compress failed, length=0\n");
    EXPECT_THAT(heard, ElementsAre("failed", "start", "got a\0b"s));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Http, StoppingTheServiceDropsWaitingRequestsUnanswered) {
    constexpr int kUnservedQueue = 5;
    HttpMan::getInstance().init({{kUnservedQueue, 0}});
    newLoader()->get(server.url("/"), "", kTimeout, kUnservedQueue);
    HttpMan::getInstance().stop();
    EXPECT_FALSE(engine::Clock::isHeld());
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace qel
