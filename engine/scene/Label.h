#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Shows UTF-8 text, anchored at its centre. Its content size is that of its area, or of the text where that is free.
class Label : public Node {
public:
    Label();
    [[nodiscard]] static RefPtr<Label> create() { return makeRef<Label>(); }
    [[nodiscard]] static RefPtr<Label> create(std::string text, std::string fontName, float fontSize);

    /// The size that a text takes: its widest line by the height of its lines, wrapped at `maxWidth` unless that is 0.
    [[nodiscard]] static Size measure(std::string_view text, std::string fontName, float fontSize, float maxWidth = 0);

    [[nodiscard]] const std::string& getString() const { return m_text; }
    void setString(std::string text);
    /// The area that the text is wrapped and aligned in; a side of 0 is free.
    [[nodiscard]] Size getDimensions() const { return m_dimensions; }
    void setDimensions(Size dimensions);
    /// The room that the text itself takes in its area.
    [[nodiscard]] Size getTextSize() const { return m_layout.size; }

    [[nodiscard]] const TextStyle& getStyle() const { return m_style; }
    void setStyle(TextStyle style);
    void setFontName(std::string name);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);

protected:
    void draw(Renderer& renderer) override;

private:
    void layOut();
    [[nodiscard]] Vec2 getTextTopLeft() const;

    std::string m_text;
    TextStyle m_style;
    Size m_dimensions;
    TextLayout m_layout;
    /// Made when the label is first drawn, at the window's scale.
    RefPtr<Texture> m_texture;
};

} // namespace engine
