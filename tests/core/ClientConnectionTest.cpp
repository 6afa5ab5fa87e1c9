/*
 * Plays a server on a loopback socket against a ClientConnection and checks what each side sees. A
 * packet is a four-byte big-endian length followed by a body, either plain JSON or JSON packed by
 * WireCoding. The client's callbacks push short texts into a queue and the test's thread takes
 * them out with next(), so the order of the news is checked along with its content. News that a
 * test leaves in the queue stands in front of whatever it asks for next.
 */
#include "framework/core/net/ClientConnection.h"
#include "framework/core/streams/Record.h"
#include "framework/core/threads/BlockingQueue.h"
#include "tests/support/LogCapture.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <thread>

namespace {

using namespace qel;
using namespace std::string_literals;

// Bounds the wait for news that never comes; a passing test goes on as soon as the news is there.
constexpr int kPatienceMs = 20'000;
/// The message at which a Client lets go of its connection.
constexpr char kFarewell[] = "bye";

struct Greeting : Record<Greeting, Protocol> {
    static constexpr int kType = 77;

    // The default lets the factory given to registerProtocol() build a message before its text is
    // known.
    explicit Greeting(std::string chatText = {}) : Record(kType), text(std::move(chatText)) {}

    std::string text;

    static void fields(auto& self, auto&& field) { field("text", self.text); }
};

/// Tells the test's thread what it hears.
class Client : public ClientConnection {
public:
    Client() { coder = &JsonProtocolCoder::getDefaultInstance(); }
    // Has to close here and not leave it to the base: m_news and these overrides are gone by the
    // time the base's destructor runs, and a late callback would still use them.
    ~Client() override { close(true); }

    // Gives "nothing" when the time runs out, as news then keeps its starting value.
    std::string next(int patienceMs = kPatienceMs) {
        std::string news = "nothing";
        static_cast<void>(m_news.pop(news, patienceMs, false));
        return news;
    }

private:
    void onConnected(bool success) override { m_news.push(success ? "connected" : "unreachable"); }
    void onClosed(CloseReason reason) override { m_news.push(fmt::format("closed {}", static_cast<int>(reason))); }
    void onProtocolError() override { m_news.push("protocol error"); }
    void onNewProtocol(std::unique_ptr<Protocol> message) override {
        // The cast throws on a message of another type. The text is pushed before the farewell
        // closes the connection, so the test hears it even then.
        const std::string& text = dynamic_cast<Greeting&>(*message).text;
        m_news.push(text);
        if (text == kFarewell)
            close(true);
    }

    BlockingQueue<std::string> m_news;
};

/// The test plays the server on a real loopback socket.
class ClientConnectionTest : public testing::Test {
protected:
    ClientConnectionTest() {
        Protocol::registerProtocol(Greeting::kType,
                                   []() -> std::unique_ptr<Protocol> { return std::make_unique<Greeting>(); });
        // The port is left at 0, so the system picks a free one, which getsockname() reads back.
        // Until a test calls listen(), the port is taken but refuses connections.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~ClientConnectionTest() override {
        close(m_peer);
        close(m_listener);
    }

    void connect(Client& client) {
        listen(m_listener, 1);
        ASSERT_TRUE(client.connect("127.0.0.1", m_port, 10));
        // accept() runs before the exchange, so the former peer is closed once the new one is
        // there. This lets one test connect several times in a row.
        close(std::exchange(m_peer, accept(m_listener, nullptr, nullptr)));
        ASSERT_EQ(client.next(), "connected");
    }

    static std::string packetOf(const std::string& body) {
        // In network byte order: the body "abc" becomes 00 00 00 03 61 62 63.
        const uint32_t length = htonl(body.size());
        return std::string(reinterpret_cast<const char*>(&length), sizeof length) + body;
    }

    static std::string chatText(const std::string& text) {
        std::string json;
        JsonProtocolCoder::getDefaultInstance().encode(Greeting(text), json);
        return json;
    }

    void send(const std::string& bytes) const {
        EXPECT_EQ(write(m_peer, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    /// That many bytes, or those that come before the end.
    [[nodiscard]] std::string receive(size_t count) const {
        std::string bytes(count, '\0');
        // An end of the stream gives 0 and an error -1, and both become an empty string. A test
        // that expects "" from receive(1) thus waits until the connection is over.
        bytes.resize(std::max<ssize_t>(recv(m_peer, bytes.data(), count, MSG_WAITALL), 0));
        return bytes;
    }

    const int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_peer = -1;
    uint16_t m_port = 0;
    Client m_client;
};

TEST_F(ClientConnectionTest, MessagesArriveWholeHoweverThePacketsAreSplitOrJoined) {
    static_cast<WireCoding&>(m_client) = WireCoding::ofClient();
    const auto fromServer = [](const char* text) { return packetOf(*WireCoding::ofServer().pack(chatText(text))); };
    connect(m_client);

    // Each message is heard before the rest of the next is sent, so the cut really falls between two reads.
    const std::string packet = fromServer("split");
    // Cuts 1 to 3 fall inside the length, 4 right behind it and the others inside the body.
    for (size_t cut = 1; cut < packet.size(); ++cut) {
        send(fromServer("one") + fromServer("two") + packet.substr(0, cut));
        ASSERT_EQ(m_client.next(), "one");
        ASSERT_EQ(m_client.next(), "two");
        send(packet.substr(cut));
        ASSERT_EQ(m_client.next(), "split");
    }

    ASSERT_TRUE(m_client.send(Greeting("hello")));
    const std::string expected = packetOf(*WireCoding::ofClient().pack(chatText("hello")));
    EXPECT_EQ(receive(expected.size()), expected);
}

TEST_F(ClientConnectionTest, ARequestedCloseFirstSendsAllThatIsQueued) {
    // The longest body that send() takes; one byte more is turned down below.
    const std::string largest(65536, 'x');
    listen(m_listener, 1);
    // Does without the helper, which would accept at once. The system completes the connection
    // from the backlog, so all 100 messages, 100 * 65540 = 6554000 bytes, are handed over before
    // the server takes the first.
    ASSERT_TRUE(m_client.connect("127.0.0.1", m_port, 10));
    EXPECT_FALSE(m_client.send(largest + "x"));
    for (int count = 0; count < 100; ++count)
        ASSERT_TRUE(m_client.send(largest));
    m_client.close(false);
    EXPECT_FALSE(m_client.send("late"s));

    m_peer = accept(m_listener, nullptr, nullptr);
    for (int count = 0; count < 100; ++count)
        ASSERT_TRUE(receive(4 + largest.size()) == packetOf(largest)) << count;
    EXPECT_EQ(receive(1), "");
    EXPECT_EQ(m_client.next(), "connected");
    EXPECT_EQ(m_client.next(), "closed 2");
}

TEST_F(ClientConnectionTest, EveryWayOfEndingIsReportedAndANewConnectionWorks) {
    connect(m_client);
    // Ends the server's sending half only, so the client reads an orderly end, reported as 1.
    shutdown(m_peer, SHUT_WR);
    EXPECT_EQ(m_client.next(), "closed 1");
    EXPECT_FALSE(m_client.send("late"s));

    connect(m_client);
    // Lingering for 0 seconds makes close() reset the connection instead of ending it in order,
    // which is reported as 3. The -1 left in m_peer keeps the next connect() from closing the same
    // descriptor twice.
    const linger reset{1, 0};
    setsockopt(m_peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(std::exchange(m_peer, -1));
    EXPECT_EQ(m_client.next(), "closed 3");

    connect(m_client);
    // The last four bytes announce a body of 0x00010001 = 65537, one more than the limit, and that
    // alone ends the connection. Without the s suffix the literal would stop at its first zero
    // byte.
    send(packetOf(chatText("last")) + "\x00\x01\x00\x01"s);
    EXPECT_EQ(m_client.next(), "last");
    EXPECT_EQ(m_client.next(), "closed 3");

    connect(m_client);
    // The length is right but the body is no JSON. The client reports the error first and then
    // closes by itself, with the same 2 as after a requested close.
    send(packetOf("no message"));
    EXPECT_EQ(m_client.next(), "protocol error");
    EXPECT_EQ(m_client.next(), "closed 2");
    EXPECT_EQ(receive(1), "");
}

TEST_F(ClientConnectionTest, AServerThatCannotBeReachedIsReported) {
    const test::LogCapture log;
    EXPECT_FALSE(m_client.connect("localhost", 80, 1));
    EXPECT_EQ(log.text(), "error:ClientSocket::inet_pton failed: localhost:80\n");

    // Nobody listens on the first, and the system refuses the second at once.
    for (const char* host : {"127.0.0.1", "127.255.255.255"}) {
        // True says only that the attempt has begun; its failure comes through the callbacks.
        ASSERT_TRUE(m_client.connect(host, m_port, 10));
        EXPECT_EQ(m_client.next(), "unreachable");
        EXPECT_EQ(m_client.next(), "closed 3");
    }
}

TEST_F(ClientConnectionTest, AServerThatAcceptsNothingIsGivenUpAtTheTimeLimit) {
    // The first connection fills the backlog, so the second gets no answer.
    listen(m_listener, 0);
    Client first;
    ASSERT_TRUE(first.connect("127.0.0.1", m_port, 10));
    ASSERT_EQ(first.next(), "connected");

    // No answer from the network ends this attempt, so the news has to come from the limit of 1.
    ASSERT_TRUE(m_client.connect("127.0.0.1", m_port, 1));
    EXPECT_EQ(m_client.next(), "unreachable");
    EXPECT_EQ(m_client.next(), "closed 3");
}

TEST_F(ClientConnectionTest, ACallbackThatLetsGoHearsNoMoreOfTheSameRead) {
    connect(m_client);
    // Both packets go out in one write, so the second can already be in the client's hands when
    // the callback for the first closes the connection.
    send(packetOf(chatText(kFarewell)) + packetOf(chatText("unheard")));
    EXPECT_EQ(receive(1), "");
    EXPECT_EQ(m_client.next(), kFarewell);
    // Neither "unheard" nor a "closed" follows, as close(true) makes no report. receive() has
    // already waited for the end, so 1 ms is enough here.
    EXPECT_EQ(m_client.next(1), "nothing");
}

TEST_F(ClientConnectionTest, AConnectionMayBeDestroyedInTheMiddleOfTraffic) {
    for (int round = 0; round < 50; ++round) {
        auto client = std::make_unique<Client>();
        connect(*client);
        send(packetOf(chatText("unheard")));
        // The message may arrive before, during or after the destruction. In even rounds a
        // requested close is also under way when the destructor calls close(true).
        if (round % 2 == 0)
            client->close(false);
        client.reset();
        EXPECT_EQ(receive(1), "");
    }
}

TEST_F(ClientConnectionTest, AConnectionMayBeDestroyedAfterItsSocketHasEnded) {
    // Nothing is read from the client before it goes, so only the socket itself can order its last callback before
    // the destruction; a sanitizer sees whether it does.
    constexpr std::chrono::milliseconds kTimeForTheSocketToEnd{50};
    auto client = std::make_unique<Client>();
    connect(*client);
    client->close(false);
    // The socket has shut its end, and only its clean-up is left.
    EXPECT_EQ(receive(1), "");
    std::this_thread::sleep_for(kTimeForTheSocketToEnd);
    client.reset();
}

} // namespace
