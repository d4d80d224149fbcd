// Draws the ten 32 x 32 pictures of the board cells into the folder given as
// the only argument, and beside each its drawing for every scale desktops use
// (kPictureScales: 40, 48 and 64 pixels square), so a dense screen shows a
// picture drawn for it rather than one stretched. Every pixel is computed
// here rather than with a painter's antialiasing or a font, so the files come
// out the same on every machine. A drawing works in the 32-pixel picture's
// units, and at scale 1 computes exactly what the 32-pixel files hold.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/pieces.h"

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

// Share of the pixel (x, y) of a drawing at `scale` inside the circle around
// (cx, cy), in the 32-pixel picture's units.
double coverage(int x, int y, double scale, double cx, double cy, double radius)
{
    int inside = 0;
    for (int i = 0; i < kSamples; ++i) {
        for (int j = 0; j < kSamples; ++j) {
            const double px = (x + (i + 0.5) / kSamples) / scale - cx;
            const double py = (y + (j + 0.5) / kSamples) / scale - cy;
            if (px * px + py * py <= radius * radius)
                ++inside;
        }
    }
    return double(inside) / (kSamples * kSamples);
}

// The disc's own colour at the point (u, v) of the 32-pixel picture: lit from
// the top left, a darker rim at the edge and a shallow groove ring like a
// turned wooden piece.
QColor discColor(const Palette& p, double u, double v)
{
    const double dx = u - kCentre;
    const double dy = v - kCentre;
    const double r = std::hypot(dx, dy);
    const double lx = u - (kCentre - 4.0);
    const double ly = v - (kCentre - 4.0);
    const double light = 1.0 - std::hypot(lx, ly) / (kRadius * 1.6);
    QColor c = mix(p.body, p.light, light * 0.9);
    if (r > kRadius - 2.0)
        c = mix(c, p.rim, (r - (kRadius - 2.0)) / 1.5);
    c = mix(c, p.rim, 0.35 * std::max(0.0, 1.0 - std::abs(r - 9.0)));
    return c;
}

void drawDisc(QImage& image, double scale, const QColor& square, const Palette& p)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double shadow = coverage(x, y, scale, kCentre + 1.0, kCentre + 1.5, kRadius);
            const QColor ground = mix(square, Qt::black, shadow * 0.45);
            const double cover = coverage(x, y, scale, kCentre, kCentre, kRadius);
            const QColor disc = discColor(p, (x + 0.5) / scale, (y + 0.5) / scale);
            image.setPixelColor(x, y, mix(ground, disc, cover));
        }
    }
}

// The pixels of a drawing at `scale` that the pixel (x, y) of the 32-pixel
// picture and the one right of it cover (strokes are two pixels wide), their
// edges on whole pixels, so the letter stays as crisp as in the 32 pixels.
void plot(QImage& image, double scale, int x, int y, const QColor& c)
{
    const auto edge = [scale](int at) { return static_cast<int>(std::lround(at * scale)); };
    for (int row = edge(y); row < edge(y + 1); ++row)
        for (int column = edge(x); column < edge(x + 2); ++column)
            image.setPixelColor(column, row, c);
}

// The letter K as pixel strokes, centred on the disc.
void drawKing(QImage& image, double scale, const Palette& p)
{
    constexpr int kLeft = 11;
    constexpr int kTop = 9;
    constexpr int kBottom = 22;
    constexpr int kMiddle = 15;
    for (int y = kTop; y <= kBottom; ++y)
        plot(image, scale, kLeft, y, p.mark);
    // The upper arm rises from the middle to the top right; the leg falls to
    // the bottom right, one column for each row.
    for (int y = kTop; y <= kMiddle + 1; ++y)
        plot(image, scale, kLeft + 2 + (kMiddle + 1 - y), y, p.mark);
    for (int y = kMiddle; y <= kBottom; ++y)
        plot(image, scale, kLeft + 2 + (y - kMiddle), y, p.mark);
}

// A picture is drawn at a scale in per cent.
QImage drawSquare(int percent, const QColor& color)
{
    const int side = kSize * percent / 100;
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(color);
    return image;
}

QImage drawPiece(int percent, const QColor& square, const Palette& p, bool king)
{
    const double scale = percent / 100.0;
    QImage image = drawSquare(percent, square);
    drawDisc(image, scale, square, p);
    if (king)
        drawKing(image, scale, p);
    return image;
}

struct PictureFile {
    const char* name;
    QImage image;
};

// The ten pictures drawn at a scale in per cent, named as the game looks
// them up: the 32-pixel files at 100, their drawings for a scale beside them.
std::vector<PictureFile> drawPictures(int percent)
{
    const auto square = [percent](const QColor& color) { return drawSquare(percent, color); };
    const auto piece = [percent](const QColor& square, const Palette& p, bool king) {
        return drawPiece(percent, square, p, king);
    };
    return {
        {"board3.bmp", square(kBlackSquare)},
        {"board2.bmp", square(kRedSquare)},
        {"YellowB.bmp", piece(kBlackSquare, kYellow, false)},
        {"WhiteB.bmp", piece(kBlackSquare, kWhite, false)},
        {"YellowBK.bmp", piece(kBlackSquare, kYellow, true)},
        {"WhiteBk.bmp", piece(kBlackSquare, kWhite, true)},
        {"YellowR.bmp", piece(kRedSquare, kYellow, false)},
        {"WhiteR.bmp", piece(kRedSquare, kWhite, false)},
        {"YellowRK.bmp", piece(kRedSquare, kYellow, true)},
        {"WhiteRK.bmp", piece(kRedSquare, kWhite, true)},
    };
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

    std::vector<int> scales{100};
    scales.insert(scales.end(), std::begin(orvane::kPictureScales),
                  std::end(orvane::kPictureScales));
    for (const int percent : scales) {
        for (const PictureFile& file : drawPictures(percent)) {
            const std::string name =
                percent == 100 ? file.name : orvane::scaledPictureFile(file.name, percent);
            const QString path = folder.filePath(QString::fromStdString(name));
            if (!file.image.save(path, "BMP")) {
                err << "could not write " << path << '\n';
                return 1;
            }
        }
    }
    return 0;
}
