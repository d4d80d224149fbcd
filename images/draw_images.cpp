// Draws the ten 32 x 32 pictures of the board cells into the folder given as
// the only argument. Every pixel is computed here rather than with a painter's
// antialiasing or a font, so the files come out the same on every machine.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kSize = 32;
constexpr double kCentre = 16.0;
constexpr double kRadius = 13.5;
constexpr int kSamples = 4;  // per axis, for the disc's edge

struct Palette {
    QColor rim;
    QColor body;
    QColor light;
    QColor mark;  // the K
};

const QColor kBlackSquare(22, 22, 24);
const QColor kRedSquare(178, 34, 34);
const Palette kYellow{QColor(168, 118, 8), QColor(236, 190, 30), QColor(255, 236, 130),
                      QColor(92, 52, 0)};
const Palette kWhite{QColor(140, 140, 136), QColor(228, 228, 222), QColor(255, 255, 255),
                     QColor(44, 44, 52)};

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Share of the pixel (x, y) inside the circle around `centre`.
double coverage(int x, int y, double cx, double cy, double radius)
{
    int inside = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            const double px = x + (i + 0.5) / kSamples - cx;
            const double py = y + (j + 0.5) / kSamples - cy;
            if (px * px + py * py <= radius * radius)
                ++inside;
        }
    }
    return double(inside) / (kSamples * kSamples);
}

// The disc's own colour at a pixel: lit from the top left, a darker rim at the
// edge and a shallow groove ring like a turned wooden piece.
QColor discColor(const Palette& p, int x, int y)
{
    const double dx = x + 0.5 - kCentre;
    const double dy = y + 0.5 - kCentre;
    const double r = std::hypot(dx, dy);
    const double lx = x + 0.5 - (kCentre - 4.0);
    const double ly = y + 0.5 - (kCentre - 4.0);
    const double light = 1.0 - std::hypot(lx, ly) / (kRadius * 1.6);
    QColor c = mix(p.body, p.light, light * 0.9);
    if (r > kRadius - 2.0)
        c = mix(c, p.rim, (r - (kRadius - 2.0)) / 1.5);
    c = mix(c, p.rim, 0.35 * std::max(0.0, 1.0 - std::abs(r - 9.0)));
    return c;
}

void drawDisc(QImage& image, const QColor& square, const Palette& p)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double shadow = coverage(x, y, kCentre + 1.0, kCentre + 1.5, kRadius);
            const QColor ground = mix(square, Qt::black, shadow * 0.45);
            const double cover = coverage(x, y, kCentre, kCentre, kRadius);
            image.setPixelColor(x, y, mix(ground, discColor(p, x, y), cover));
        }
    }
}

void plot(QImage& image, int x, int y, const QColor& c)
{
    image.setPixelColor(x, y, c);
    image.setPixelColor(x + 1, y, c);  // strokes are two pixels wide
}

// The letter K as pixel strokes, centred on the disc.
void drawKing(QImage& image, const Palette& p)
{
    constexpr int kLeft = 11;
    constexpr int kTop = 9;
    constexpr int kBottom = 22;
    constexpr int kMiddle = 15;
    for (int y = kTop; y <= kBottom; ++y)
        plot(image, kLeft, y, p.mark);
    // The upper arm rises from the middle to the top right; the leg falls to
    // the bottom right, one column for each row.
    for (int y = kTop; y <= kMiddle + 1; ++y)
        plot(image, kLeft + 2 + (kMiddle + 1 - y), y, p.mark);
    for (int y = kMiddle; y <= kBottom; ++y)
        plot(image, kLeft + 2 + (y - kMiddle), y, p.mark);
}

QImage drawSquare(const QColor& color)
{
    QImage image(kSize, kSize, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

QImage drawPiece(const QColor& square, const Palette& p, bool king)
{
    QImage image = drawSquare(square);
    drawDisc(image, square, p);
    if (king)
        drawKing(image, p);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_images <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "no such folder: " << folder.path() << '\n';
        return 1;
    }

    const struct {
        const char* name;
        QImage image;
    } files[] = {
        {"board3.bmp", drawSquare(kBlackSquare)},
        {"board2.bmp", drawSquare(kRedSquare)},
        {"YellowB.bmp", drawPiece(kBlackSquare, kYellow, false)},
        {"WhiteB.bmp", drawPiece(kBlackSquare, kWhite, false)},
        {"YellowBK.bmp", drawPiece(kBlackSquare, kYellow, true)},
        {"WhiteBk.bmp", drawPiece(kBlackSquare, kWhite, true)},
        {"YellowR.bmp", drawPiece(kRedSquare, kYellow, false)},
        {"WhiteR.bmp", drawPiece(kRedSquare, kWhite, false)},
        {"YellowRK.bmp", drawPiece(kRedSquare, kYellow, true)},
        {"WhiteRK.bmp", drawPiece(kRedSquare, kWhite, true)},
    };
    for (const auto& file : files) {
        const QString path = folder.filePath(QString::fromLatin1(file.name));
        if (!file.image.save(path, "BMP")) {
            err << "could not write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
