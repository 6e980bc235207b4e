#pragma once
// An icon drawn from an SVG file, served at the sizes a start asks for
// (every window's icon, at 16, 32, 64 and 128 pixels, twice that under a
// scale factor of 2) from the pixels of the same SVG drawn when the program
// is built: a start then neither loads Qt's SVG plug-in nor parses and
// draws the SVG for each size. The files hold exactly the pixels the SVG
// gives at their size; any other size or mode, or a missing or wrong file,
// is drawn from the SVG, as a plain QIcon(svgFile) would.
//
// The pixels of size N are `<folder>/<name>-N.rgba`, `name` the SVG file's
// name without ".svg": N x N pixels, each the bytes R, G, B, A
// (premultiplied), row after row (MakeIconPixels writes them).
#include <QIcon>
#include <QList>
#include <QString>

QIcon PreparedIcon(const QString& svgFile, const QString& folder);

// The sizes the pixels are kept at.
QList<int> PreparedIconSizes();
// Draws `svgFile` at each of PreparedIconSizes() into `folder`; false with
// `error` when one cannot be drawn or written.
bool MakeIconPixels(const QString& svgFile, const QString& folder, QString* error);
