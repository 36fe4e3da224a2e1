// The balance chart as a picture file, drawn without a window (quorva-cli chart): SVG, whose
// title and description carry the chart's title and every figure (ChartFiguresText) for screen
// readers and scripts, or PNG.
#pragma once

#include <QByteArray>
#include <QSize>

namespace quorvane {

class BalanceChart;

enum class ChartFileFormat { Svg, Png };

// The file's bytes for `chart` drawn at `size` pixels; empty when it could not be drawn.
QByteArray RenderChart(BalanceChart& chart, ChartFileFormat format, QSize size);

} // namespace quorvane
