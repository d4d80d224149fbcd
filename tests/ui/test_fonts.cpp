// The faces the forms' fonts are drawn in, and bold that is bold.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <map>

#include "ui/fonts.h"

namespace orvane::test {
namespace {

using Face = FontFamily::Face;

// A font database of the test's own.
class Catalogue final : public FontCatalogue {
public:
    Catalogue(std::initializer_list<FontFamily> families)
    {
        for (const FontFamily& family : families)
            m_families[family.name.toLower()] = family;
    }
    std::optional<FontFamily> family(const QString& name) const override
    {
        const auto found = m_families.find(name.toLower());
        if (found == m_families.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<QString, FontFamily> m_families;
};

const QList<Face> kRegularOnly = {{false, false}};
const QList<Face> kFourFaces = {{false, false}, {true, false}, {false, true}, {true, true}};
// What the Windows game ships of Liberation: only the faces it draws.
const FontFamily kShippedSans{
    "Liberation Sans", true, {{false, false}, {true, false}, {true, true}}};
const FontFamily kShippedSerif{"Liberation Serif", true, {{true, false}, {true, true}}};

TEST(DesignFace, IsTheFaceWindowsDrawsWhereItCanDrawTheStyleElseItsStandIn)
{
    const Catalogue windows{{"Microsoft Sans Serif", true, kRegularOnly},
                            {"Times New Roman", true, kFourFaces},
                            kShippedSans,
                            kShippedSerif};
    // Wine's own faces are not in the database; the host's and the shipped are.
    const Catalogue wine{{"DejaVu Sans", true, kFourFaces}, kShippedSans, kShippedSerif};
    // A Microsoft Sans Serif of one bitmap face cannot be emboldened.
    const Catalogue bitmapFace{{"Microsoft Sans Serif", false, kRegularOnly}, kShippedSans};
    const Catalogue bare{{"DejaVu Sans", true, kFourFaces}};
    const struct {
        const char* name;
        const Catalogue& fonts;
        const char* family;
        bool bold;
        bool italic;
        const char* expected;
    } cases[] = {
        {"Windows, regular", windows, "MS Sans Serif", false, false, "Microsoft Sans Serif"},
        {"Windows, bold on one scalable face", windows, "MS Sans Serif", true, false,
         "Microsoft Sans Serif"},
        {"Windows, serif bold italic", windows, "Times New Roman", true, true, "Times New Roman"},
        {"Wine, bold", wine, "MS Sans Serif", true, false, "Liberation Sans"},
        {"Wine, regular", wine, "MS Sans Serif", false, false, "Liberation Sans"},
        {"Wine, serif", wine, "Times New Roman", true, true, "Liberation Serif"},
        {"a bitmap face, regular", bitmapFace, "MS Sans Serif", false, false,
         "Microsoft Sans Serif"},
        {"a bitmap face, bold", bitmapFace, "MS Sans Serif", true, false, "Liberation Sans"},
        {"a bitmap face, bold italic", bitmapFace, "MS Sans Serif", true, true, "Liberation Sans"},
        {"the name in other letter case", wine, "ms sans serif", true, false, "Liberation Sans"},
        {"nothing to draw it with", bare, "MS Sans Serif", true, false, "Microsoft Sans Serif"},
        {"a family nothing stands in for", bare, "DejaVu Sans", true, false, "DejaVu Sans"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(designFace(row.family, row.bold, row.italic, row.fonts).toStdString(),
                  row.expected);
    }
}

// The share of dark pixels in `text` drawn in `font`.
int inkOf(const QFont& font, const QString& text)
{
    QImage image(400, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

// Bold as the forms ask for it is drawn visibly heavier than regular, in
// every size and face they use it in.
TEST(DesignFont, BoldIsDrawnBold)
{
    const struct {
        const char* family;
        double points;
        bool italic;
        const char* text;
    } cases[] = {
        {"MS Sans Serif", 8.25, false, "Win"},
        {"MS Sans Serif", 9.75, false, "Cancel Last Move"},
        {"MS Sans Serif", 12, false, "Score Board"},
        {"MS Sans Serif", 12, true, "Orvane Games"},
        {"MS Sans Serif", 13.5, false, "The Rules"},
        {"MS Sans Serif", 18, false, "Cancel Not Now Posible"},
        {"Times New Roman", 14.25, true, "Orvane Games"},
        {"Times New Roman", 20.25, false, "Welcome"},
        {"Times New Roman", 48, true, "Orvane"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.family << " " << row.points);
        const int bold = inkOf(designFont(row.family, row.points, true, row.italic), row.text);
        const int regular = inkOf(designFont(row.family, row.points, false, row.italic), row.text);
        EXPECT_GT(bold, regular * 5 / 4) << "bold " << bold << ", regular " << regular;
    }
}

}  // namespace
}  // namespace orvane::test
