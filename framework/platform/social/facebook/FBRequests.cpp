/*
 * Implements the concrete requests. Each hands its arguments to the Java bridge in doSubmit(),
 * where true means handed over, not finished. When the answer comes, the queue calls onResponse(),
 * which decodes the JSON into a record declared here and copies the useful parts into m_result,
 * where the success event points. Logins, invites and shares do not override onResponse(), so they
 * succeed on whatever text arrives and carry no result.
 */
#include "framework/platform/social/facebook/FBRequests.h"

#include "framework/core/streams/JsonText.h"
#include "framework/core/streams/Record.h"
#include "framework/core/util/CommonUtils.h"
#include "framework/platform/social/facebook/android/FacebookBridge.h"

#include <fmt/format.h>

namespace qel {
namespace {

/// Facebook nests a picture's URL two objects deep.
struct Picture {
    // In the answer this is {"data":{"url":"x"}}, which gives url the value x.
    std::string url;

    void encode(JsonStream& stream) const { stream.at("data").push("url", url); }
    void decode(const JsonStream& stream) { stream.at("data").pop("url", url); }
};

struct Person : Record<Person> {
    std::string id;
    std::string name;
    Picture picture;

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("picture", self.picture);
    }
};

struct SelfInfoAnswer : Record<SelfInfoAnswer, Person> {
    std::string gender;
    std::string email;

    static void fields(auto& self, auto&& field) {
        field("gender", self.gender);
        field("email", self.email);
    }
};

struct FriendsAnswer : Record<FriendsAnswer> {
    std::vector<Person> data;

    static void fields(auto& self, auto&& field) { field("data", self.data); }
};

struct GameRequestAnswer : Record<GameRequestAnswer> {
    std::string requestId;
    std::set<std::string> recipients;

    static void fields(auto& self, auto&& field) {
        field("requestId", self.requestId);
        field("recipients", self.recipients);
    }
};

/// The Java part lists recipients as bare words, which need be neither JSON nor numbers that fit 64 bits.
std::string withQuotedRecipients(std::string text) {
    // When a piece is missing, npos carries through the later searches and the text is returned as
    // it is. The comma or brace that ends the value is sought only after the closing bracket,
    // since the list itself has commas.
    const size_t colon = text.find(':', text.find("recipients"));
    const size_t open = text.find('[', colon);
    const size_t close = text.find(']', open);
    const size_t end = text.find_first_of(",}", text.find(']', colon));
    if (end == std::string::npos || close >= end)
        return text;

    std::vector<std::string> pieces;
    CommonUtils::splitString(text.substr(open + 1, close - open - 1), ",", true, pieces);
    std::vector<std::string> quoted;
    for (std::string& piece : pieces) {
        CommonUtils::trim(piece);
        // A word that already starts with a quote is kept, so that it is not quoted twice.
        if (!piece.empty())
            quoted.push_back(piece.starts_with('"') ? piece : '"' + piece + '"');
    }
    // Everything from the colon to the end of the value is replaced, including quotes around the
    // list: "recipients":"[12, ab]"} becomes "recipients":["12","ab"]}. An empty list becomes [].
    return text.replace(colon + 1, end - colon - 1, fmt::format("[{}]", fmt::join(quoted, ",")));
}

} // namespace

bool AndroidFBReq::parseResult(const std::string& text, JsonStreamObj& answer) {
    return decodeJson(text, answer);
}

// Null and an empty set both mean the default permissions, and then m_read becomes true even if
// read was false.
FBLoginReq::FBLoginReq(const FBPermissions* permissions, bool read) : m_read(read) {
    if (permissions && !permissions->empty())
        m_permissions = *permissions;
    else
        FBConnectHelper::getDefaultPermissions(m_permissions, m_read);
}

// A login requires no permissions itself, so submit() does not put another login in front of it.
bool FBLoginReq::doSubmit() {
    qel_android_facebook_login(m_permissions, m_read);
    return true;
}

bool FBGetSelfInfoReq::doSubmit() {
    qel_android_facebook_getSelfInfo();
    return true;
}

bool FBGetSelfInfoReq::onResponse(const std::string& response) {
    SelfInfoAnswer answer;
    if (!parseResult(response, answer))
        return false;
    m_result.id = answer.id;
    m_result.name = answer.name;
    // Anything but male, such as female or an empty text, gives 0.
    m_result.gender = answer.gender == "male" ? 1 : 0;
    m_result.email = answer.email;
    m_result.picture = answer.picture.url;
    return true;
}

bool FBGetInvitableFriendsReq::doSubmit() {
    qel_android_facebook_getInvitableFriends(m_ids, m_count);
    return true;
}

bool FBGetInvitableFriendsReq::onResponse(const std::string& response) {
    FriendsAnswer answer;
    if (!parseResult(response, answer))
        return false;
    for (const Person& person : answer.data) {
        // An entry without an id is left out: of three entries with one such, two are kept.
        if (!person.id.empty())
            m_result.friends.push_back({person.id, person.name, person.picture.url});
    }
    return true;
}

FBSendGameRequestReq::FBSendGameRequestReq(std::set<std::string> recipients, std::string textA, int count,
                                           std::string textB, std::string textC)
    : m_recipients(std::move(recipients)), m_textA(std::move(textA)), m_textB(std::move(textB)),
      m_textC(std::move(textC)), m_count(count) {}

bool FBSendGameRequestReq::doSubmit() {
    // The bridge expects title, message, data, so m_textB goes before m_textA. All are strings,
    // and the compiler would not notice a swap.
    qel_android_facebook_gameRequest(m_recipients, m_textB, m_textA, m_textC, m_count);
    return true;
}

bool FBSendGameRequestReq::onResponse(const std::string& response) {
    GameRequestAnswer answer;
    if (!parseResult(withQuotedRecipients(response), answer))
        return false;
    m_result.requestId = answer.requestId;
    m_result.recipients = answer.recipients;
    return true;
}

bool FBAppInvitesReq::doSubmit() {
    qel_android_facebook_appInvites(m_appLinkUrl, m_previewImageUrl);
    return true;
}

bool FBShareLinkByDialogReq::doSubmit() {
    qel_android_facebook_shareLinkByDialog(m_content);
    return true;
}

bool FBShareImageByDialogReq::doSubmit() {
    qel_android_facebook_shareImageByDialog(m_content);
    return true;
}

void FBShareByGraphReq::getRequiredPermissions(FBPermissions& permissions, bool& read) const {
    // The base is not called, so this permission alone is checked, and a login that it leads to is
    // one for publishing.
    permissions.insert("publish_actions");
    read = false;
}

bool FBShareByGraphReq::doSubmit() {
    qel_android_facebook_shareContentByGraph(m_content);
    return true;
}

} // namespace qel
