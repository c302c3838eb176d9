#pragma once
// The explanatory sketch beside the basic conditions: a quay wall with the
// retained ground on its right and the water on its left, each item marked
// with the number of its input box (① ground surface ... ⑬ passive surface
// angle). Fixed: it never changes with the input.

#include <QWidget>

class PressureSketch : public QWidget {
    Q_OBJECT
public:
    explicit PressureSketch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {358, 199}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
