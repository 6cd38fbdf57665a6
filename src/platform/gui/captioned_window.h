// A child window with a caption bar of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

namespace vorn {

class CaptionedWindow : public QWidget {
 public:
  enum class Frame {
    Fixed,      // No border, and only the program places it.
    Movable,    // A thin border; the user can drag it by its caption.
    Resizable,  // A thick border as well, which the user can drag.
  };

  // Takes the content over and keeps it filling the room under the caption.
  CaptionedWindow(QWidget* parent, QWidget* content, Frame frame, std::string_view caption = "");

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  int CaptionHeight() const;
  // Sets the geometry; the content has its new size when this returns, also while the window is hidden.
  void Place(const QRect& rect);

 private:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  int Border() const;
  QRect CaptionRect() const;
  Qt::Edges EdgesAt(QPoint point) const;
  void PlaceContent();

  struct Grip {
    QPoint pointer;
    QRect geometry;
    Qt::Edges edges;  // None while the window is moved.
  };

  QWidget* content_;
  Frame frame_;
  std::string caption_;
  std::optional<Grip> grip_;
};

}  // namespace vorn
