#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace orvane {

// A label of a screen, named and placed as designed: text from the top left,
// wrapped at the label's width, always as plain text: a label never reads
// markup, whatever reaches it.
QLabel* addLabel(QWidget* window, const char* name, const QRect& place, const QString& text = {});

// Fills a widget's background with one colour (the screens' white, the
// welcome screen's pale cyan, the emblem's grey).
void fillBackground(QWidget* widget, const QColor& color);

void setTextColor(QWidget* widget, const QColor& color);

}  // namespace orvane
