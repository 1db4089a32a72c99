#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A picture control: an image inside a one-pixel border, for previews, colour swatches and
// the favourite colours palette. Mouse positions are handed on in image coordinates.
class RasterView : public QWidget {
  public:
    explicit RasterView(QWidget* parent);

    // The drawing area inside the border.
    QSize innerSize() const;
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // Fills the whole drawing area with one colour 0x00BBGGRR.
    void fill(int colour);

    std::function<void(Qt::MouseButton, QPoint)> onPress;
    // Setting it turns on mouse tracking, so that it is called without a button held.
    void setOnMove(std::function<void(QPoint)> onMove);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage image_;
    std::function<void(QPoint)> onMove_;
};
