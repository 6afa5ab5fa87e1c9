// What the game servers send, after the wire's deflate and cipher: a reply or a batch of them, or a push. Each
// message goes through its processor into a game that has logged in, with everything that the processors set off.

#include "Classes/protocol/Message.h"
#include "framework/core/streams/Processor.h"
#include "framework/core/streams/ProtocolCoder.h"
#include "framework/platform/notifications/PushNotification.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/LogicTest.h"

namespace {

/// The game without its screens, logged in as a guest to a server that has nothing more to say.
class LoggedInGame : public test::LoggedInTest {
public:
    LoggedInGame() { SetUp(); }

    void receive(const std::string& text) {
        const auto message = qel::JsonProtocolCoder::getDefaultInstance().decode(text);
        if (const auto* batch = dynamic_cast<const S2CProtocolList*>(message.get())) {
            for (const auto& each : batch->protocolList.protocols) {
                if (const auto processor = qel::Processor::getProcessor(each->type))
                    processor->process(*each);
            }
        } else {
            qel::PushNotification::getInstance().onNotify(text);
        }
        settle();
    }

private:
    void TestBody() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LoggedInGame game;
    game.receive(fuzz::asText(data, size));
    return 0;
}
