#pragma once

#include "Classes/view/base/UIBase.h"

/// One of the panels that take each other's place over the login background. It hears why a login has failed.
class LoginPanel : public UIBase {
public:
    using UIBase::UIBase;

    void onEnterTransitionDidFinish() override;

protected:
    virtual void showError(const std::string& text) = 0;
    void replaceWith(const RefPtr<UIBase>& next);

private:
    void onEventLoginFail(const LoginFailEvent& event);
};

/// A login panel with text fields, a line for errors, Enter and Back.
class LoginForm : public LoginPanel {
public:
    using LoginPanel::LoginPanel;

    virtual void onBtnEnter(Ref* sender) = 0;
    /// Slides the form up out of view, where it stays, and shows a new chooser over it.
    void onBtnBack(Ref* sender);

protected:
    bool doInit() override;
    void showError(const std::string& text) override { m_error->setString(text); }
    /// Makes an edit box of the form's text field with that name.
    void bindField(ui::EditBox*& box, const std::string& name);

private:
    void showLoginModePanel();

    ui::Text* m_error = nullptr;
    bool m_isLeaving = false;
};
