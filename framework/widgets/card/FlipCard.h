#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "framework/widgets/card/FlipCardMesh.h"

#include <array>

namespace qel {

/// A card that curls away from the corner or edge by which it is dragged, showing its back on the part turned over.
/// How far it is bent is its factor, from 0 to 1.
class FlipCard : public engine::Node {
public:
    using FlipDirection = FlipCardMesh::FlipDirection;
    using Handler = std::function<void()>;
    /// Row by row.
    using Matrix = std::array<std::array<float, 4>, 4>;

    /// Null when the size is empty or too large to draw.
    [[nodiscard]] static engine::RefPtr<FlipCard> create(engine::Size size);
    [[nodiscard]] bool initWithSize(engine::Size size);

    void loadFrontTexture(const std::string& path);
    void loadBackTexture(const std::string& path);
    [[nodiscard]] engine::BlendMode getBlendFunc() const { return m_blendMode; }
    void setBlendFunc(engine::BlendMode mode) { change(m_blendMode, mode); }
    /// The size at which the flat sheet shows, in the middle of the node.
    [[nodiscard]] engine::Size getCardRealSize() const;
    /// Projects a point and maps the range from -1 to 1 onto a size.
    [[nodiscard]] static Vertex2f _worldToScreen(Vertex3f vertex, const Matrix& matrix, engine::Size size);

    /// The directions that a touch may start.
    void setEnableFlipDirMask(int mask);
    /// Starts a flip. While touch is off, the factor then runs towards the target factor at 1 a second.
    void setFlipDirection(FlipDirection direction);
    void flipStop();
    [[nodiscard]] float getFactor() const { return m_factor; }
    void setTargetFactor(float factor);
    /// The change of the factor that is reported as a step; 0 reports none.
    void setStepFactor(float factor) { m_stepFactor = factor; }
    /// A card that is let go at this factor or less falls flat again.
    void setStartFactor(float factor) { m_startFactor = factor; }
    /// A drag that reaches this factor ends the flip for good.
    void setEndFactor(float factor) { m_endFactor = factor; }

    void setStepHandler(Handler handler) { m_stepHandler = std::move(handler); }
    void setEndHandler(Handler handler) { m_endHandler = std::move(handler); }
    void setFlipStartHandler(Handler handler) { m_startHandler = std::move(handler); }
    void setFlipStopHandler(Handler handler) { m_stopHandler = std::move(handler); }
    void setFlipRestoreHandler(Handler handler) { m_restoreHandler = std::move(handler); }

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

protected:
    virtual void callStepHandler() { run(m_stepHandler); }
    virtual void callEndHandler() { run(m_endHandler); }
    virtual void callStartHandler() { run(m_startHandler); }
    virtual void callStopHandler() { run(m_stopHandler); }
    virtual void callRestoreHandler() { run(m_restoreHandler); }

    void draw(engine::Renderer& renderer) override;

private:
    /// Takes a copy, since a handler may replace itself.
    static void run(Handler handler);

    [[nodiscard]] Matrix getProjection() const;
    [[nodiscard]] FlipDirection directionAt(engine::Vec2 point) const;
    [[nodiscard]] size_t zoneAlong(float fraction, int lowSide, int highSide) const;
    void setFactor(float factor);
    /// True when the card has fallen flat.
    bool fallFlatIfBarelyBent();
    void reportProgress();

    std::unique_ptr<FlipCardMesh> m_mesh;
    engine::RefPtr<engine::Texture> m_front;
    engine::RefPtr<engine::Texture> m_back;
    engine::BlendMode m_blendMode = engine::BlendMode::Normal;
    int m_enabledDirections = 0;
    /// The sides of the card that hold all enabled directions.
    int m_groupMask = 0;
    engine::Vec2 m_lastTouchPoint;
    float m_factor = 0;
    float m_targetFactor = 0;
    float m_stepFactor = 0;
    float m_lastStepFactor = 0;
    float m_startFactor = 0.1f;
    float m_endFactor = 1;
    bool m_isDirty = false;
    bool m_isFlipping = false;
    bool m_isFinished = false;
    Handler m_stepHandler;
    Handler m_endHandler;
    Handler m_startHandler;
    Handler m_stopHandler;
    Handler m_restoreHandler;
};

} // namespace qel
