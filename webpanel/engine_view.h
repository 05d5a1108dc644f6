#pragma once
// The web engine's view inside the panel Web1. It lives in a module of its own
// (capcalc-webview), loaded once the calculator has been painted: the engine's libraries
// are large, and nobody needs the panel to type the first value.

#include <QWebEngineView>

class QWebEngineNewWindowRequest;

namespace cap {

class EngineView : public QWebEngineView {
    Q_OBJECT

public:
    explicit EngineView(QWidget* parent = nullptr);
    ~EngineView() override;

    EngineView(const EngineView&) = delete;
    EngineView& operator=(const EngineView&) = delete;

private:
    void openOutside(QWebEngineNewWindowRequest& request);
};

} // namespace cap
