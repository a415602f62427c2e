// The resampler written the plain way, one target pixel at a time, as the tests' yardstick:
// the fast code must give its very bytes.
#pragma once

#include <QImage>
#include <QSize>

#include "imaging/Resampler.h"

namespace vorpane::imaging::testing {

// picture (any format) shrunk or stretched to size; Format_BGR888.
QImage PlainResample(const QImage &picture, QSize size, const TResampleFilterEntry &filter);

}  // namespace vorpane::imaging::testing
