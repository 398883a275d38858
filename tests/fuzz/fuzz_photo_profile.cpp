// SPDX-License-Identifier: GPL-3.0-or-later
// A photograph's profile from any bytes: the first 16 say where the line,
// the band and the scale are marked (mostly on the photograph, sometimes
// off it, sometimes not numbers at all), the rest is the file, decoded as
// the window decodes it. Either points the fit can take (one a pixel along
// the line, positions from 0 up, light from 0 to 1) or one printable line
// saying what is wrong; nothing read outside the image.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QtGlobal>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "message_checks.hpp"
#include "pattern/photo_profile.hpp"
#include "ui/photo_reader.hpp"

namespace {

// A coordinate from two bytes: across the photograph and a pixel beyond
// each edge.
double across(const std::uint8_t* b, int extent)
{
    const double fraction = (b[0] << 8 | b[1]) / 65535.0;
    return fraction * (extent + 2) - 1;
}

double unusual(std::uint8_t b)
{
    switch (b % 4) {
    case 0:
        return std::numeric_limits<double>::quiet_NaN();
    case 1:
        return std::numeric_limits<double>::infinity();
    case 2:
        return -1e300;
    default:
        return 1e300;
    }
}

}  // namespace

// The decoders' complaints about a broken file (libpng's, Qt's) are not
// findings: kept off the fuzzer's log, where a finding's report goes.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kMarks = 16;
    if (size < kMarks)
        return 0;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + kMarks),
                                               static_cast<qsizetype>(size - kMarks));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Kept small, for the fuzzer's speed: the window reads what Qt's
    // allocation limit lets it.
    const QSize declared = reader.size();
    if (declared.isValid() && static_cast<double>(declared.width()) * declared.height() > 1 << 18)
        return 0;
    const QImage image = reader.read();
    if (image.isNull() || static_cast<double>(image.width()) * image.height() > 1 << 18)
        return 0;
    const pattern::Photo photo = photoFrom(image);
    if (photo.width != image.width() || photo.height != image.height())
        __builtin_trap();

    const std::uint8_t* m = data;
    pattern::ProfileRequest request;
    request.from = {across(m, photo.width), across(m + 2, photo.height)};
    request.to = {across(m + 4, photo.width), across(m + 6, photo.height)};
    request.bandPixels = (m[8] % 64) / 2.0;
    request.scaleFrom = {across(m + 9, photo.width), 0};
    request.scaleTo = {across(m + 11, photo.width), 0};
    request.scaleMillimetres = m[13] / 8.0;
    // Now and then a mark that is not a finite number.
    if (m[14] & 0x80) {
        double* fields[] = {&request.from.x, &request.from.y,     &request.to.x,
                            &request.to.y,   &request.bandPixels, &request.scaleMillimetres};
        *fields[(m[14] & 0x7F) % 6] = unusual(m[15]);
    }

    const pattern::MeasurementRead read = pattern::profileOf(photo, request);
    if (!read.measurement) {
        if (read.error.empty() || !isPrintableLine(read.error) || read.problem == pattern::ReadProblem::none)
            __builtin_trap();
        return 0;
    }
    const auto& points = read.measurement->points;
    const double length = std::hypot(request.to.x - request.from.x, request.to.y - request.from.y);
    if (points.size() != static_cast<std::size_t>(std::floor(length)) + 1 ||
        !isPrintableLine(read.measurement->description) || !read.error.empty())
        __builtin_trap();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const pattern::MeasuredPoint& p = points[i];
        if (!std::isfinite(p.xMillimetres) || !(p.intensity >= 0) || !(p.intensity <= 1 + 1e-5) ||
            (i > 0 && !(p.xMillimetres > points[i - 1].xMillimetres)) || (i == 0 && p.xMillimetres != 0))
            __builtin_trap();
    }
    return 0;
}
