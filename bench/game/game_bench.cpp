// Speed of what the player waits for, on the real main window under the offscreen platform:
// the full board paint, one mouse move of a drag, a figure set-up and the loading of the two
// texts. Each has a floor measured alongside it (see bench/figures.txt).
#include "app/pentomino.h"
#include "data/compressedtext.h"
#include "platform/application.h"
#include "platform/core/bitmap.h"
#include "platform/listbox.h"
#include "platform/paintbox.h"

#include <QMouseEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <zlib.h>

namespace {

// Created on first use, destroyed before the application object.
std::unique_ptr<Tpentoform> g_window;

Tpentoform& window()
{
    if (!g_window) {
        setApplicationTitle("Pentomino");
        g_window = std::make_unique<Tpentoform>();
        pentoform = g_window.get();
        g_window->show();
        if (!QTest::qWaitForWindowActive(g_window.get()))
            std::abort();
    }
    return *g_window;
}

// The least any paint must do: a white image of the board's size, shown once.
void BM_PaintFloor(benchmark::State& state)
{
    PaintBox* box = window().PB1;
    for (auto _ : state) {
        Bitmap bitmap(box->width(), box->height());
        box->showImage(bitmap.image());
        benchmark::DoNotOptimize(box->pixel(0, 0));
    }
}
BENCHMARK(BM_PaintFloor)->Unit(benchmark::kMicrosecond);

void BM_PB1Paint(benchmark::State& state)
{
    Tpentoform& w = window();
    w.D1Click();
    for (auto _ : state)
        w.PB1Paint();
    benchmark::DoNotOptimize(w.state().Solved);
}
BENCHMARK(BM_PB1Paint)->Unit(benchmark::kMicrosecond);

void sendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// One move of a drag, delivered through Qt's event system, until the new board is shown.
void BM_DragMove(benchmark::State& state)
{
    Tpentoform& w = window();
    w.D1Click();
    // Any pixel of piece 1 as shown: where a player would press.
    QPoint grab(-1, -1);
    const QImage& shown = w.PB1->displayed();
    for (int y = 0; y < shown.height() && grab.x() < 0; ++y)
        for (int x = 0; x < shown.width() && grab.x() < 0; ++x)
            if (w.PB1->pixel(x, y) == w.state().Pieces[1].Color)
                grab = QPoint(x, y);
    sendMouse(w.PB1, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = grab + QPoint(step % 200, (step / 200) % 100);
        sendMouse(w.PB1, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        ++step;
    }
    sendMouse(w.PB1, QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
    if (w.state().SelectedPiece == 0)
        state.SkipWithError("the press hit no piece");
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

void BM_D1Click(benchmark::State& state)
{
    Tpentoform& w = window();
    for (auto _ : state)
        w.D1Click();
}
BENCHMARK(BM_D1Click)->Unit(benchmark::kMicrosecond);

void BM_LoadTexts(benchmark::State& state)
{
    for (auto _ : state) {
        StringList pieces;
        StringList figures;
        LoadCompressedText(pieces, "pento");
        LoadCompressedText(figures, "pentx");
        benchmark::DoNotOptimize(figures.count());
    }
}
BENCHMARK(BM_LoadTexts)->Unit(benchmark::kMicrosecond);

// zlib alone, into buffers of the known size: what any loading of the two texts costs.
void BM_InflateFloor(benchmark::State& state)
{
    const ByteSpan packed[2] = {findResource("RT_RCDATA", "PENTO"), findResource("RT_RCDATA", "PENTX")};
    std::string out[2] = {std::string(985, '\0'), std::string(64 * 1024, '\0')};
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            uLongf size = uLongf(out[i].size());
            uncompress(reinterpret_cast<Bytef*>(out[i].data()), &size, packed[i].data(),
                       uLong(packed[i].size()));
            benchmark::DoNotOptimize(size);
        }
    }
}
BENCHMARK(BM_InflateFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    return 0;
}
