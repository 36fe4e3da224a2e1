/*
 * Draws a caller-owned BalanceChart into an offscreen QGraphicsScene and returns the bytes of an
 * SVG or PNG picture of it. The chart is lent to a temporary scene sized to the requested pixels,
 * painted through Draw, and taken back out before the scene is destroyed.
 */
#include "engine/gui/ChartFile.h"

#include "engine/gui/BalanceChart.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace quorvane {
namespace {

// The source and target rectangles are both the requested size from the origin, so the scene is
// painted one to one without scaling.
void Draw(QGraphicsScene& scene, QPaintDevice& device, QSize size) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
}

} // namespace

QByteArray RenderChart(BalanceChart& chart, ChartFileFormat format, QSize size) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    scene.setSceneRect(QRectF(QPointF(), size));
    chart.setGeometry(QRectF(QPointF(), size));
    scene.setBackgroundBrush(Qt::white);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (format == ChartFileFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(chart.title());
        svg.setDescription(QString::fromStdString(ChartFiguresText(
            chart.figures(), chart.faster() ? &*chart.faster() : nullptr)));
        // The generator writes its output when Draw's painter ends, so the bytes are complete once
        // Draw returns.
        Draw(scene, svg, size);
    } else {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        Draw(scene, image, size);
        buffer.open(QIODevice::WriteOnly);
        // On a failed PNG encode any partial bytes are dropped, so the caller gets an empty
        // result.
        if (!image.save(&buffer, "PNG")) {
            bytes.clear();
        }
    }
    // The chart is the caller's; the scene must not delete it.
    scene.removeItem(&chart);
    return bytes;
}

} // namespace quorvane
