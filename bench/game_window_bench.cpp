// SPDX-License-Identifier: GPL-2.0-or-later
// What one paint of the game window costs: the 35 tiles of the background, the gallows figure
// with all eleven strokes, the four labels and the button, rendered into an offscreen image as
// the window paints itself, beside a plain fill of the same area in the same run. Goal: a paint
// under 2 ms at scale 1. Runs on Qt's offscreen platform unless told otherwise.
//
// The figure has its eleven strokes only while the loss notice of the eleventh miss is up, so
// the benchmarks run from inside that notice.
#include "layout/window_layouts.h"
#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "runtime/random.h"
#include "runtime/resources.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int ClientWidth = vorla::layout::GameWindow.ClientWidth;
constexpr int ClientHeight = vorla::layout::GameWindow.ClientHeight;

vorla::qt::TForm2* window = nullptr;

QImage Surface(int scale) {
    QImage image(ClientWidth * scale, ClientHeight * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    return image;
}

void BM_PaintGameWindow(benchmark::State& state) {
    if (window == nullptr || window->GameForTests().MissCount() != vorla::TGame::MaxMisses) {
        state.SkipWithError("the game window does not show the whole figure");
        return;
    }
    QImage image = Surface(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(state.range(0) == 1 ? "goal: under 2000 us at scale 1" : "no goal at scale 2");
}
BENCHMARK(BM_PaintGameWindow)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The baseline: the least any paint of that area does, one opaque fill.
void BM_FillSameArea(benchmark::State& state) {
    QImage image = Surface(static_cast<int>(state.range(0)));
    const QColor maroon(128, 0, 0);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, ClientWidth, ClientHeight), maroon);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("baseline");
}
BENCHMARK(BM_FillSameArea)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    // A one-word list: every letter but Z and O is a miss.
    const vorla::ScopedResource list("LISTE", vorla::ResourceType::RCData, "ZOO\r\n");
    vorla::RandSeed(1);
    vorla::qt::TForm3 dialog;
    vorla::qt::Form3 = &dialog;
    vorla::qt::TForm2 form;
    form.RunOnCreate();
    window = &form;
    form.show(); // starts the game

    for (char letter = 'A'; letter < 'K'; ++letter) {
        char key = letter;
        form.FormKeyPress(key);
    }
    QTimer::singleShot(0, [] {
        benchmark::RunSpecifiedBenchmarks();
        if (QWidget* notice = QApplication::activeModalWidget()) {
            notice->close();
        }
    });
    char eleventh = 'K';
    form.FormKeyPress(eleventh);

    benchmark::Shutdown();
    window = nullptr;
    vorla::qt::Form3 = nullptr;
    return 0;
}
