#pragma once

#include "Classes/view/base/UIBase.h"

/// News from the server, signed with today's date.
class UIAnnouncement : public UIScreen<UIAnnouncement> {
public:
    UIAnnouncement() : UIScreen("Cubehall/Announcement.csb") {}

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref* sender) override;

    void setTitle(std::string text) { m_title->setString(std::move(text)); }
    void setContent(std::string text) { m_content->setString(std::move(text)); }

private:
    bool doInit() override;

    ui::Text* m_title = nullptr;
    ui::Text* m_content = nullptr;
    ui::Text* m_date = nullptr;
};
