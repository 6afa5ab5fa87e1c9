/*
 * Turns platform ids into names and tells which stores belong to which operating system. A table
 * covers a run of consecutive ids, so a name's place in its list determines its id. The tables are
 * built on first use and stay alive, which lets the functions return references into them.
 */
#include "framework/core/config/Platforms.h"

#include <vector>

namespace qel {
namespace {

/// The names of consecutive ids.
class NameTable {
public:
    NameTable(int firstId, std::vector<std::string> names) : m_firstId(firstId), m_names(std::move(names)) {}

    // The lower bound is tested first, so the subtraction can neither go negative nor overflow.
    [[nodiscard]] bool contains(int id) const { return id >= m_firstId && id - m_firstId < std::ssize(m_names); }
    [[nodiscard]] const std::string& nameOf(int id) const { return contains(id) ? m_names[id - m_firstId] : m_none; }

private:
    int m_firstId;
    std::vector<std::string> m_names;
    // Stays empty; it gives nameOf something to refer to for an unknown id.
    std::string m_none;
};

const NameTable& iosStores() {
    static const NameTable table(ReleasePlatform::AppStore,
                                 {"AppStore", "91", "iTools", "PP", "TongBuTui", "KuaiYong", "XY"});
    return table;
}

// Covers ids 1000 to 1030; "XiaoMi", at position 12, is 1012. A name inserted before others would
// shift their ids, so new ones belong at the end.
const NameTable& androidStores() {
    static const NameTable table(
        ReleasePlatform::GooglePlay,
        {"GooglePlay", "Amazon",  "SamSung",     "YingYongBao", "360",           "WanDouJia",      "MiGu",
         "MMStore",    "WoStore", "PlayCN",      "91",          "DuoKu",         "XiaoMi",         "UC",
         "HuaWei",     "Lenovo",  "ZhongXin",    "KuPai",       "AnZhiShiChang", "AnZhuoShiChang", "JiFengShiChang",
         "DangLe",     "NDuo",    "YingYongHui", "MeiZu",       "EOEmarket",     "MuMaYi",         "SuoAi",
         "OppoKeKe",   "3G",      "FeiLiu"});
    return table;
}

} // namespace

const std::string& TargetPlatform::getTargetPlatformName(int id) {
    // The table starts at IOS, which is 1, so None falls outside it and has the empty name.
    static const NameTable table(IOS, {"IOS", "Android"});
    return table.nameOf(id);
}

const std::string& ReleasePlatform::getReleasePlatformName(int id) {
    // The two id ranges do not overlap. An id in neither goes to the Android table, which answers
    // with the empty name.
    return (iosStores().contains(id) ? iosStores() : androidStores()).nameOf(id);
}

bool ReleasePlatform::isValidReleasePlatform(int targetPlatform, int releasePlatform) {
    return (targetPlatform == TargetPlatform::Android && androidStores().contains(releasePlatform)) ||
           (targetPlatform == TargetPlatform::IOS && iosStores().contains(releasePlatform));
}

const std::string& PurchasePlatform::getPurchasePlatformName(int id) {
    static const NameTable table(AppStore, {"AppStore", "GooglePlay", "MOLPointsWallet", "MOLPointsCard", "MyCard",
                                            "Fortumo", "BShark", "CMGC"});
    return table.nameOf(id);
}

const std::string& AccountType::getAccountTypeName(int id) {
    static const NameTable table(IOS, {"IOS", "Android", "Facebook", "QQ", "WeiXin", "SinaWeiBo", "Email"});
    return table.nameOf(id);
}

} // namespace qel
