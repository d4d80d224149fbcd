// The game in each of its languages: every window's labels and buttons show
// their whole translated text inside the control as designed, in the
// control's own font; none is empty; and the texts the core words (the
// messages, what a screen reader hears) arrive translated. Set
// ORVANE_SCREENSHOT_DIR to keep a picture of every window in every language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

#include "core/cancel_last_move.h"
#include "core/game_journal.h"
#include "core/messages.h"
#include "core/record_checks.h"
#include "journal/journal_format.h"
#include "journal/journal_location.h"
#include "tests/support/disk_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/recording_view.h"
#include "ui/main_frame.h"
#include "ui/paths.h"
#include "ui/players_language.h"
#include "ui/spoken_names.h"
#include "ui/wording.h"

namespace orvane::test {
namespace {

// Every language the game ships, and English, the source, with none.
const char* const kLanguages[] = {"en", "de", "fr", "es", "ca", "it", "nl", "pl", "pt_BR", "ru"};

const WindowId kWindows[] = {WindowId::WelcomeScreen, WindowId::BoardWindow, WindowId::InfoScreen,
                             WindowId::DirectionsScreen, WindowId::AboutBox};

// The game's translations, installed for the life of one test.
class InLanguage {
public:
    explicit InLanguage(const QString& language)
    {
        m_found = loadPlayersLanguage(m_language, toPath(QCoreApplication::applicationDirPath()),
                                      {language});
        installPlayersLanguage(m_language);
    }
    ~InLanguage()
    {
        QCoreApplication::removeTranslator(&m_language.game);
        QCoreApplication::removeTranslator(&m_language.qt);
    }
    bool found() const { return m_found; }

private:
    PlayersLanguage m_language;
    bool m_found = false;
};

// What does not fit: the text and the room it has, or empty when it fits.
QString overflowOf(const QLabel* label)
{
    if (label->wordWrap()) {
        // No more lines than the label has room for (the last line's descent
        // may fall outside, as the screens were drawn).
        const int needed = label->heightForWidth(label->width());
        return needed <= label->height() + label->fontMetrics().descent()
                   ? QString()
                   : QStringLiteral("needs %1 px of height, has %2")
                         .arg(needed)
                         .arg(label->height());
    }
    const QStringList lines = label->text().split(QRegularExpression(QStringLiteral("\r?\n")));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    const int high = label->fontMetrics().lineSpacing() * static_cast<int>(lines.size());
    if (widest > label->contentsRect().width())
        return QStringLiteral("needs %1 px of width, has %2")
            .arg(widest)
            .arg(label->contentsRect().width());
    if (high > label->height() + label->fontMetrics().descent())
        return QStringLiteral("needs %1 px of height, has %2").arg(high).arg(label->height());
    return {};
}

QString overflowOf(const QAbstractButton* button)
{
    // The caption and the style's margins on both sides, as a push button
    // lays them out; the mnemonic's & takes no room.
    QString caption = button->text();
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int needed = button->fontMetrics().horizontalAdvance(caption) + margin;
    return needed <= button->width()
               ? QString()
               : QStringLiteral("needs %1 px of width, has %2").arg(needed).arg(button->width());
}

QString overflowOf(const QGroupBox* frame)
{
    // The title sits 6 px from the left edge with 2 px of padding each side
    // (board_layout.cpp's style sheet).
    const int needed = frame->fontMetrics().horizontalAdvance(frame->title()) + 6 + 4;
    return needed <= frame->width()
               ? QString()
               : QStringLiteral("needs %1 px of width, has %2").arg(needed).arg(frame->width());
}

class Translations : public ::testing::TestWithParam<const char*> {};

TEST_P(Translations, EveryWindowsTextsFitTheirControlsAndNoneIsEmpty)
{
    const QString language = QString::fromLatin1(GetParam());
    const InLanguage translated(language);
    ASSERT_EQ(translated.found(), language != QStringLiteral("en"))
        << "the build's bin/translations holds no translation for " << GetParam();

    TestApp app;
    MainFrame frame(app.context);
    frame.resize(1280, 1024);
    frame.show();
    const QString shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    for (const WindowId id : kWindows) {
        frame.loadWindow(id);
        ChildWindow* window = frame.loadedWindow(id);
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString());
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || !label->pixmap().isNull())
                continue;
            SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
            EXPECT_FALSE(label->text().trimmed().isEmpty() && label->objectName() != "statusLine")
                << "the label is empty";
            EXPECT_EQ(overflowOf(label), QString()) << "the text is clipped";
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window))
                continue;
            SCOPED_TRACE(button->objectName().toStdString() + ": " + button->text().toStdString());
            EXPECT_FALSE(button->text().isEmpty()) << "the button has no caption";
            EXPECT_EQ(overflowOf(button), QString()) << "the caption is clipped";
        }
        for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
            SCOPED_TRACE(box->objectName().toStdString() + ": " + box->title().toStdString());
            EXPECT_EQ(overflowOf(box), QString()) << "the title is clipped";
        }
        EXPECT_FALSE(window->windowTitle().isEmpty() && id != WindowId::AboutBox);
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            QApplication::processEvents();
            frame.grab().save(
                QStringLiteral("%1/%2-%3.png").arg(shots, language, window->objectName()));
        }
        if (id != WindowId::BoardWindow)
            frame.unloadWindow(id);
    }
}

INSTANTIATE_TEST_SUITE_P(languages, Translations, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

// The texts the core words reach the player translated: a message with its
// file and reason in place, a piece as a screen reader names it, and the
// core's fixed refusal. English stays word for word as the core has it.
TEST(TranslatedCoreTexts, ArriveInTheLanguageWithTheirPartsInPlace)
{
    const Failure noSpace{Failure::Kind::Other, Failure::Action::Write,
                          std::filesystem::path("LastMove.dat"), "No space left on device"};
    const std::string english = messageFor(PlayerAction::MakeMove, noSpace);
    EXPECT_EQ(messageFor(PlayerAction::MakeMove, noSpace, playersWording), english);
    EXPECT_EQ(spokenCellName(9, "YellowB.bmp"), QStringLiteral("Cell 9: Yellow man"));
    {
        const InLanguage german(QStringLiteral("de_AT"));  // de_AT falls back to de
        ASSERT_TRUE(german.found());
        EXPECT_EQ(messageFor(PlayerAction::MakeMove, noSpace, playersWording),
                  "Der Zug konnte nicht im Protokoll LastMove.dat aufgezeichnet werden: No space "
                  "left on device. Der Zug wurde nicht ausgeführt.");
        EXPECT_EQ(spokenCellName(9, "YellowB.bmp"), QStringLiteral("Feld 9: gelber Stein"));
        EXPECT_EQ(spokenTallyName(Side::White, QStringLiteral("2")),
                  QStringLiteral("Siege Weiß: 2"));
        EXPECT_EQ(QCoreApplication::translate("GameTexts", "Cancel Not Now Posible"),
                  QStringLiteral("Zurücknehmen jetzt nicht möglich"));
        // Qt's own texts come from Qt's translations.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(messageFor(PlayerAction::MakeMove, noSpace, playersWording), english);
}

// The game's own reasons are worded with the message they stand in: Cancel
// Last Move refused over a journal of 31 values reads German throughout, a
// record check's reason with its quoted value inside it too, and English
// stays as the core writes it.
TEST(TranslatedCoreTexts, TheGamesOwnReasonsArriveInTheLanguage)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("orvane-reasons-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);
    GameState state;
    state.journal.path = folder / "LastMove.dat";
    ASSERT_TRUE(
        test::writeBytes(state.journal.path, test::crLfLines(std::vector<std::string>(31, "0"))));
    test::RecordingView view;
    cancelLastMove(state, view, test::diskFiles());
    std::filesystem::remove_all(folder);
    ASSERT_EQ(view.failures.size(), 1u);
    const Failure& refusal = view.failures.front().second;
    const std::string english = messageFor(PlayerAction::TakeBackMove, refusal);
    const std::string file = displayName(state.journal.path);
    EXPECT_EQ(english, "The journal is damaged and no move was taken back. The file " + file +
                           ": it holds 31 values, which is no whole number of moves.");

    MoveRecord record;
    record[0] = CellValue();  // an empty line where the first cell's number goes
    const Result<> checked = checkRecord(record, state.journal.path);
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.failure().reason, "an empty line is not a cell number of the board");
    {
        const InLanguage german(QStringLiteral("de"));
        ASSERT_TRUE(german.found());
        EXPECT_EQ(messageFor(PlayerAction::TakeBackMove, refusal, playersWording),
                  "Das Protokoll ist beschädigt, und kein Zug wurde zurückgenommen. Die Datei " +
                      file + ": es enthält 31 Werte, was keine ganze Zahl von Zügen ist.");
        EXPECT_EQ(messageFor(PlayerAction::TakeBackMove, checked.failure(), playersWording),
                  "Das Protokoll ist beschädigt, und kein Zug wurde zurückgenommen. Die Datei " +
                      file + ": eine leere Zeile ist keine Feldnummer des Bretts.");
    }
    EXPECT_EQ(messageFor(PlayerAction::TakeBackMove, refusal, playersWording), english);
}

// The start's reason for having no journal reaches a refused move through the
// state object, and is worded there too.
TEST(TranslatedCoreTexts, NoPlaceForTheJournalIsWordedInTheLanguage)
{
    const auto place = chooseJournalPlace(test::diskFiles(), "relative", {});
    ASSERT_FALSE(place);
    GameState state;
    state.journal.noPlaceReason = place.failure().reason;
    state.journal.noPlaceWords = reasonOf(place.failure());
    const Result<> refused = journalPlace(state);
    ASSERT_FALSE(refused);
    const std::string english = messageFor(PlayerAction::MakeMove, refused.failure());
    EXPECT_EQ(english,
              "Moves cannot be recorded: the program's folder relative (it is not a folder the "
              "system names) cannot be written, and the system names no data folder for the "
              "game. The move was not made.");
    {
        const InLanguage german(QStringLiteral("de"));
        ASSERT_TRUE(german.found());
        EXPECT_EQ(messageFor(PlayerAction::MakeMove, refused.failure(), playersWording),
                  "Züge können nicht aufgezeichnet werden: der Ordner des Programms relative (es "
                  "ist kein Ordner, den das System benennt) ist nicht beschreibbar, und das "
                  "System nennt keinen Datenordner für das Spiel. Der Zug wurde nicht "
                  "ausgeführt.");
    }
    EXPECT_EQ(messageFor(PlayerAction::MakeMove, refused.failure(), playersWording), english);
}

// A desktop whose first language is English keeps the source texts, even
// where it lists a translated language after it; one with languages the game
// does not know finds none.
TEST(PlayersLanguageChoice, EnglishFirstOrNoKnownLanguageKeepsTheSource)
{
    const std::filesystem::path folder = toPath(QCoreApplication::applicationDirPath());
    PlayersLanguage english;
    EXPECT_FALSE(loadPlayersLanguage(english, folder, {"en-US", "de-DE"}));
    PlayersLanguage unknown;
    EXPECT_FALSE(loadPlayersLanguage(unknown, folder, {"ja-JP", "C"}));
    PlayersLanguage second;
    EXPECT_TRUE(loadPlayersLanguage(second, folder, {"ja-JP", "fr-CA"}));
    EXPECT_EQ(second.game.language(), QStringLiteral("fr_FR"));
}

}  // namespace
}  // namespace orvane::test
