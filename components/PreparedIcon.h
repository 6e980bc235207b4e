#pragma once
// An icon drawn from an SVG file, served at the sizes a start asks for
// (every window's icon, at 16, 32, 64 and 128 pixels, twice that under a
// scale factor of 2) from PNG files made from the same SVG when the program
// is built: a start then neither loads Qt's SVG plug-in nor parses and
// draws the SVG once for each size of each window. The PNGs hold exactly
// the pixels the SVG gives at their size; any other size, mode or a
// missing PNG is drawn from the SVG, as a plain QIcon(svgFile) would.
//
// The PNG of size N is `<pngFolder>/<name>-N.png`, `name` the SVG file's
// name without ".svg" (MakeIconPngs writes them).
#include <QIcon>
#include <QList>
#include <QString>

QIcon PreparedIcon(const QString& svgFile, const QString& pngFolder);

// The sizes the PNGs are made at, in pixels.
QList<int> PreparedIconSizes();
// Draws `svgFile` at each of PreparedIconSizes() into `pngFolder`; false
// with `error` when one cannot be drawn or written.
bool MakeIconPngs(const QString& svgFile, const QString& pngFolder, QString* error);
