#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/desktop_identity.h"

namespace orvane::test {
namespace {

TEST(DesktopIdentity, TheGameIsNamedByItsLauncherAndCarriesItsOwnIcon)
{
    setDesktopIdentity();
    // Wayland's app id, and the launcher a desktop groups the windows with.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "orvane");

    // The game's own, before any icon theme is asked.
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

TEST(DesktopIdentity, TheIconThemesOrvaneTakesOverWhereTheThemeHasOne)
{
    setDesktopIdentity();
    const qint64 own = QGuiApplication::windowIcon().cacheKey();
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();

    // A theme without it: the game's own icon stays.
    QTemporaryDir themes;
    const QDir root(themes.path());
    const auto makeTheme = [&root](const QString& name, bool withIcon) {
        root.mkpath(name + "/48x48/apps");
        QFile index(root.filePath(name + "/index.theme"));
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=" + name.toUtf8() +
                    "\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
        if (withIcon)
            QFile::copy(":/icons/orvane-48.png", root.filePath(name + "/48x48/apps/orvane.png"));
    };
    makeTheme("without", false);
    makeTheme("with", true);
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setFallbackThemeName(QStringLiteral("without"));
    QIcon::setThemeName(QStringLiteral("without"));
    adoptThemeIcon();
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), own);

    QIcon::setThemeName(QStringLiteral("with"));
    adoptThemeIcon();
    EXPECT_EQ(QGuiApplication::windowIcon().name(), "orvane");
    EXPECT_FALSE(QGuiApplication::windowIcon().pixmap(48).isNull());

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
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
