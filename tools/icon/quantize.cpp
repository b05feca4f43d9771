#include "quantize.h"

#include <algorithm>
#include <array>
#include <vector>

namespace icon {

namespace {

// Colours are cut in premultiplied form, so faint edge pixels group with the transparent end
// instead of claiming palette entries for colours nobody sees.
using Colour = std::array<int, 4>; // premultiplied a, r, g, b

Colour components(QRgb premultiplied)
{
    return {qAlpha(premultiplied), qRed(premultiplied), qGreen(premultiplied), qBlue(premultiplied)};
}

struct Box {
    std::vector<Colour> colours;

    int widestAxis(int* range) const
    {
        int best = 0;
        *range = -1;
        for (int axis = 0; axis < 4; ++axis) {
            const auto [lo, hi] =
                std::minmax_element(colours.begin(), colours.end(), [axis](const Colour& a, const Colour& b) {
                    return a[size_t(axis)] < b[size_t(axis)];
                });
            const int r = (*hi)[size_t(axis)] - (*lo)[size_t(axis)];
            if (r > *range) {
                *range = r;
                best = axis;
            }
        }
        return best;
    }

    QRgb mean() const
    {
        std::array<long, 4> sum{};
        for (const Colour& c : colours)
            for (size_t i = 0; i < 4; ++i)
                sum[i] += c[i];
        const long n = long(colours.size());
        const QRgb premultiplied = qRgba(int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n),
                                         int((sum[3] + n / 2) / n), int((sum[0] + n / 2) / n));
        return qUnpremultiply(premultiplied);
    }
};

int distance(const Colour& a, const Colour& b)
{
    int d = 0;
    for (size_t i = 0; i < 4; ++i)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

} // namespace

QImage toPalette(const QImage& source)
{
    // Read as straight ARGB and premultiplied here, so that the arithmetic does not hang on
    // what pixel() hands out for a premultiplied format.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    auto at = [&image](int x, int y) { return qPremultiply(image.pixel(x, y)); };
    std::vector<Colour> visible;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(at(x, y)) != 0)
                visible.push_back(components(at(x, y)));

    // Split the box with the widest spread at its median until 255 boxes (entry 0 is reserved).
    std::vector<Box> boxes;
    if (!visible.empty())
        boxes.push_back(Box{visible});
    while (boxes.size() < 255) {
        int bestBox = -1;
        int bestRange = 0;
        int bestAxis = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int range = 0;
            const int axis = boxes[i].widestAxis(&range);
            if (range > bestRange) {
                bestRange = range;
                bestBox = int(i);
                bestAxis = axis;
            }
        }
        if (bestBox < 0)
            break; // every box holds a single colour
        std::vector<Colour>& cs = boxes[size_t(bestBox)].colours;
        std::sort(cs.begin(), cs.end(), [bestAxis](const Colour& a, const Colour& b) {
            return a[size_t(bestAxis)] < b[size_t(bestAxis)];
        });
        // Cut between two different values, so both halves are non-empty and distinct.
        size_t cut = cs.size() / 2;
        while (cut > 0 && cs[cut - 1][size_t(bestAxis)] == cs[cut][size_t(bestAxis)])
            --cut;
        if (cut == 0) {
            cut = cs.size() / 2;
            while (cut < cs.size() && cs[cut - 1][size_t(bestAxis)] == cs[cut][size_t(bestAxis)])
                ++cut;
        }
        Box upper{std::vector<Colour>(cs.begin() + long(cut), cs.end())};
        cs.resize(cut);
        boxes.push_back(std::move(upper));
    }

    QVector<QRgb> table{qRgba(0, 0, 0, 0)};
    std::vector<Colour> premultipliedTable{Colour{0, 0, 0, 0}};
    for (const Box& b : boxes) {
        table.append(b.mean());
        premultipliedTable.push_back(components(qPremultiply(table.back())));
    }

    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = at(x, y);
            int best = 0;
            if (qAlpha(p) != 0) {
                const Colour c = components(p);
                int bestDistance = INT32_MAX;
                for (size_t i = 1; i < premultipliedTable.size(); ++i) {
                    const int d = distance(c, premultipliedTable[i]);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = int(i);
                    }
                }
            }
            indexed.setPixel(x, y, uint(best));
        }
    }
    return indexed;
}

} // namespace icon
