// Build step: stores the main icon's picture (a PNG) in the form the program reads at start-up
// without an image decoder (data/iconpixels.h).
#include "data/iconpixels.h"

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read the picture %s\n", argv[1]);
        return 1;
    }
    const QByteArray packed = packIconPixels(picture);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (packed.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
