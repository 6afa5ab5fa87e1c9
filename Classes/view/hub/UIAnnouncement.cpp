#include "Classes/view/hub/UIAnnouncement.h"

#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/model/ServerClock.h"

#include <fmt/chrono.h>

namespace {

std::string describeToday() {
    constexpr int kFirstYear = 1900;
    const std::tm today = fmt::localtime(static_cast<std::time_t>(serverNow()));
    return GameUtil::getDateDesc(kFirstYear + today.tm_year, today.tm_mon + 1, today.tm_mday);
}

} // namespace

bool UIAnnouncement::doInit() {
    bindWidget(m_title, "ImageView_Back/Label_Title");
    bindWidget(m_content, "ImageView_Back/Label_Content");
    bindWidget(m_date, "ImageView_Back/Label_Date");
    return true;
}

void UIAnnouncement::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    popUp(Preset::DropIn);
    m_date->setString("----" + describeToday());
}

void UIAnnouncement::onBtnClose(Ref*) {
    playActionByID(*this, Preset::FlyOut);
}
