#include "shell/freewelcome.h"

#include <QLabel>

#include "shell/fonts.h"
#include "shell/twips.h"

namespace orvane {

namespace {

QLabel* AddLabel(QWidget* window, const char* name, const QRect& place, const QFont& font,
                 Qt::Alignment alignment, const QString& text = {})
{
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace

FreeWelcome::FreeWelcome(const AppContext&, Navigator&, QWidget* parent) : ChildWindow(parent)
{
    setObjectName("FreeWelcome");
    setWindowTitle("Welcome");
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 255, 255));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(DesignFont("Times New Roman", 20.25, true));

    const QString serif = QStringLiteral("Times New Roman");
    AddLabel(this, "Label3", TwipsRect(2520, 1560, 7335, 1215), DesignFont(serif, 48, true, true),
             Qt::AlignHCenter, QStringLiteral("Orvane"));
    m_version = AddLabel(this, "Label5", TwipsRect(3720, 4320, 4455, 495),
                         DesignFont(serif, 22.5, true, true), Qt::AlignHCenter);
    AddLabel(this, "Label4", TwipsRect(3840, 5400, 5175, 495), DesignFont(serif, 14.25, true, true),
             Qt::AlignLeft, QStringLiteral("Copyright © 2026 Orvane Games"));
    AddLabel(this, "Label1", TwipsRect(4320, 6720, 3735, 495), DesignFont(serif, 14.25, true, true),
             Qt::AlignLeft, QStringLiteral("Orvane Games"));
}

void FreeWelcome::RunLoadStep()
{
    m_version->setText(VersionLine());
}

}  // namespace orvane
