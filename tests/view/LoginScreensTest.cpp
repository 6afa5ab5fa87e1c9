/*
 * Opens the e-mail login and the sign-up form in turn, taps Back, and checks that the form stays
 * in its scene while a login chooser is added after it.
 */
#include "Classes/view/account/UIEmailLogin.h"
#include "Classes/view/account/UILoginMode.h"
#include "Classes/view/account/UISignup.h"
#include "tests/support/ScreenTest.h"

namespace test {
namespace {

using LoginScreens = ScreenTest;

TEST_F(LoginScreens, BackSlidesEitherFormOutOfViewWhereItStaysUnderANewChooser) {
    const std::vector<std::pair<std::string, RefPtr<UIBase>>> forms{{"e-mail login", UIEmailLogin::create()},
                                                                    {"sign-up", UISignup::create()}};
    for (const auto& [name, form] : forms) {
        SCOPED_TRACE(name);
        open(form);
        engine::Node* scene = form->getParent();
        tap(form->get("ImageView_Back/Button_Back"));
        play(1);

        EXPECT_EQ(form->getParent(), scene);
        // The form's lower edge must have reached the top of the window, so no part of it is left
        // in view.
        EXPECT_GE(form->get("ImageView_Back").getWorldBounds().y, director().getWinSize().height);
        ASSERT_FALSE(scene->getChildren().empty());
        EXPECT_NE(dynamic_cast<UILoginMode*>(scene->getChildren().back().get()), nullptr);
    }
}

} // namespace
} // namespace test
