#pragma once

#include <QWidget>

#include <optional>

/**
 * A colour swatch: filled with its colour and outlined in black; while it has no colour, filled with
 * the button face and outlined in the button shadow. Without an outline the colour fills it whole.
 */
class TColorSwatch : public QWidget
{
    Q_OBJECT

public:
    explicit TColorSwatch(QWidget *parent = nullptr, bool outlined = true);

    /** The colour as 0xBBGGRR; nullopt: empty. */
    void setColor(std::optional<quint32> color);
    std::optional<quint32> color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<quint32> m_color;
    bool m_outlined;
};
