// Writes the built-in pictures and the icons of Stern S2.
//
//   QT_QPA_PLATFORM=offscreen stern_picture_generator [assets-dir]
//
// The folder defaults to the source tree's assets/; the measurements are the
// program's compiled-in tables. The output is the same on every run with the
// same fonts.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

#include "AppIcon.h"
#include "Fonts.h"
#include "IcoFile.h"
#include "Pictures.h"
#include "readout/MeasuredTables.h"

namespace {

void Save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("wrote %s (%d x %d)\n", qPrintable(path), image.width(), image.height());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(STERN_ASSETS_DIR);
    try {
        stern::LoadPictureFonts();
        const auto points = stern::MeasuredAstrometry();

        Save(stern::MakeBlankPicture(), dir + "/BlankPicture.png");
        Save(stern::MakeObservedOrbitPicture(points), dir + "/ObservedOrbitPicture.png");
        // The pictures with text, once per language, each in its folder.
        for (const stern::Catalogue& texts : stern::Catalogues()) {
            const QString folder =
                dir + QLatin1Char('/') + QString::fromStdString(stern::PictureFolder(texts));
            if (!QDir().mkpath(folder))
                throw std::runtime_error("cannot create " + folder.toStdString());
            Save(stern::MakeInfoPicture(points, 1, texts), folder + "InfoPicture.png");
            Save(stern::MakeTipPicture(1, texts), folder + "TipPicture.png");
            Save(stern::MakeInfoPicture(points, 2, texts), folder + "InfoPicture@2x.png");
            Save(stern::MakeTipPicture(2, texts), folder + "TipPicture@2x.png");
            Save(stern::MakeTimeHelpPicture(points, 1, texts), folder + "TimeHelpPicture.png");
            Save(stern::MakeTimeTipPicture(1, texts), folder + "TimeTipPicture.png");
            Save(stern::MakeTimeHelpPicture(points, 2, texts), folder + "TimeHelpPicture@2x.png");
            Save(stern::MakeTimeTipPicture(2, texts), folder + "TimeTipPicture@2x.png");
        }
        // The icon set: stern-s2.png is the 32-pixel icon the program embeds,
        // the other sizes are stern-s2-<size>.png. The .ico starts with the
        // 16-colour 32-pixel image and adds the larger sizes.
        std::vector<QImage> icoImages;
        for (const int size : stern::AppIconSizes) {
            const QImage icon = stern::MakeAppIcon(size);
            Save(icon, size == 32 ? dir + "/stern-s2.png"
                                  : dir + QStringLiteral("/stern-s2-%1.png").arg(size));
            if (size >= 32) icoImages.push_back(icon);
        }
        if (!stern::WriteIco(icoImages, dir + "/stern-s2.ico"))
            throw std::runtime_error("cannot write the .ico");
        std::printf("wrote %s/stern-s2.ico\n", qPrintable(dir));
        // The web app's icons, and its maskable one at the largest size.
        for (const int size : stern::WebAppIconSizes)
            Save(stern::MakeAppIcon(size), dir + QStringLiteral("/stern-s2-%1.png").arg(size));
        const int maskable = stern::WebAppIconSizes.back();
        Save(stern::MakeMaskableAppIcon(maskable),
             dir + QStringLiteral("/stern-s2-maskable-%1.png").arg(maskable));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "stern_picture_generator: %s\n", error.what());
        return 1;
    }
    return 0;
}
