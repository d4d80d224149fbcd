#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include "ui/desktop_identity.h"

namespace orvane::test {
namespace {

TEST(DesktopIdentity, TheGameIsNamedByItsLauncherAndCarriesItsOwnIcon)
{
    nameTheGame();
    // Wayland's app id, and the launcher a desktop groups the windows with.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "orvane");

    showGameIcon();
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{48, 48}, {128, 128}}));
    for (const int size : {48, 128}) {
        SCOPED_TRACE(size);
        const QImage picture = icon.pixmap(size).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size));
        // The game's own picture, not a blank one.
        EXPECT_NE(picture.pixelColor(size / 2, size / 2).alpha(), 0);
    }
    // Every window takes it, message boxes included.
    QWidget window;
    QMessageBox box;
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(box.windowIcon().cacheKey(), icon.cacheKey());
}

TEST(DesktopIdentity, TheLaunchersActivationTokenIsUsedOnceAndNeverHandedOn)
{
    qputenv("XDG_ACTIVATION_TOKEN", "token-of-the-launcher");
    QWidget window;
    window.show();
    endStartupFeedback(window);
    // A browser the game starts for a link would otherwise take the focus
    // with it.
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

}  // namespace
}  // namespace orvane::test
