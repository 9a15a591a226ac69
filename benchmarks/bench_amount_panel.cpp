// Every figure of a document's amount panel, as a view rebuild computes them, on
// large documents: the cost must grow linearly with the number of lines.

#include "records/orders/order_product_model.h"
#include "records/shared/calculations/amount_panel.h"
#include "records/shared/calculations/ecuadorian_calculations.h"
#include "records/shared/calculations/order_calculations.h"
#include "records/shared/calculations/running_figures.h"
#include "sample_documents.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

// Lines of taxedProduct(): five distinct taxes over the document.
QList<OrderProductModel> document(qsizetype size) {
    QList<OrderProductModel> lines;
    lines.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        ProductModel product = samples::taxedProduct(int(i));
        lines.append(OrderProductModel::late(product, double(1 + i % 7), double(i % 4) * 2.5));
    }
    return lines;
}

// The panel as it was: subtotal, discount, tax total, one row per distinct tax (by
// value, in order of first appearance) and the total, one pass per figure.
void amountPanelFigureByFigure(benchmark::State &state) {
    const QList<OrderProductModel> lines = document(state.range(0));
    const double clientDiscount = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(OrderCalculations::calculateSubtotal(lines));
        benchmark::DoNotOptimize(OrderCalculations::finalDiscount(lines, clientDiscount));
        benchmark::DoNotOptimize(OrderCalculations::finalTax(lines, clientDiscount));
        QList<TaxModel> distinct;
        for (const OrderProductModel &line : lines) {
            if (!line.product.taxes)
                continue;
            for (const ProductTaxModel &productTax : *line.product.taxes) {
                if (!distinct.contains(productTax.tax))
                    distinct.append(productTax.tax);
            }
        }
        const EcuadorianCalculations calculations;
        for (const TaxModel &t : distinct)
            benchmark::DoNotOptimize(calculations.calculateProductsBaseRate(lines, t));
        benchmark::DoNotOptimize(CalcUtilities::roundDouble(
            OrderCalculations::calculateOrderTotal(lines, clientDiscount), 2));
    }
    state.SetComplexityN(state.range(0));
}

// The same figures in one pass over the lines.
void amountPanel(benchmark::State &state) {
    const QList<OrderProductModel> lines = document(state.range(0));
    const EcuadorianCalculations calculations;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculations.amountPanel(lines, 5.0));
    state.SetComplexityN(state.range(0));
}

// The reference: one plain pass, the order total alone (each line's net, its
// ordinary taxes and its taxes on taxes).
void onePlainPass(benchmark::State &state) {
    const QList<OrderProductModel> lines = document(state.range(0));
    const EcuadorianCalculations calculations;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculations.calculateOrderTotal(lines, 5.0));
    state.SetComplexityN(state.range(0));
}

// The one pass of the panel and the plain pass in turn within each iteration,
// the panel first, so that both meet the same moment of a shared machine: the
// time is the panel's, and the ratio of the sums ("panel_over_plain_pass") is
// kept as it was first measured.
void amountPanelBesidePlainPass(benchmark::State &state) {
    const QList<OrderProductModel> lines = document(state.range(0));
    const EcuadorianCalculations calculations;
    double panel = 0;
    double plain = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(calculations.amountPanel(lines, 5.0));
        const auto computed = Clock::now();
        benchmark::DoNotOptimize(calculations.calculateOrderTotal(lines, 5.0));
        const auto done = Clock::now();
        const double panelSeconds = std::chrono::duration<double>(computed - start).count();
        panel += panelSeconds;
        plain += std::chrono::duration<double>(done - computed).count();
        state.SetIterationTime(panelSeconds);
    }
    state.counters["panel_over_plain_pass"] = plain > 0 ? panel / plain : 0;
}

// The same two passes, the one that runs first alternating from one iteration
// to the next. Whichever runs second finds in the cache what the first brought
// in of the lines, and the panel reads more of each line than the plain pass,
// so with the panel always first (above) the plain pass is always helped: the
// ratio of the sums over both orders ("panel_over_plain_pass") measures the
// same two passes more precisely. The ratio of each order alone is given too.
void amountPanelBesidePlainPassEitherFirst(benchmark::State &state) {
    const QList<OrderProductModel> lines = document(state.range(0));
    const EcuadorianCalculations calculations;
    // Seconds of the panel and of the plain pass, with the panel first and second.
    std::array<double, 2> panel{};
    std::array<double, 2> plain{};
    using Clock = std::chrono::steady_clock;
    std::size_t order = 0; // 0: the panel first, 1: the plain pass first
    for (auto _ : state) {
        const auto runPanel = [&] {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(calculations.amountPanel(lines, 5.0));
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        const auto runPlain = [&] {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(calculations.calculateOrderTotal(lines, 5.0));
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        double panelSeconds = 0;
        if (order == 0) {
            panelSeconds = runPanel();
            plain[0] += runPlain();
        } else {
            plain[1] += runPlain();
            panelSeconds = runPanel();
        }
        panel[order] += panelSeconds;
        state.SetIterationTime(panelSeconds);
        order = 1 - order;
    }
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["panel_over_plain_pass"] = ratio(panel[0] + panel[1], plain[0] + plain[1]);
    state.counters["panel_first"] = ratio(panel[0], plain[0]);
    state.counters["plain_first"] = ratio(panel[1], plain[1]);
}

// The editor's amounts after one quantity change: what each line adds is
// kept (RunningFigures), the changed line alone is worked out again and the
// sums are taken again over every line. A change is a copy of the line, as
// the editor makes it; the figures are checked against a single pass first.
void amountsAfterOneChange(benchmark::State &state) {
    QList<OrderProductModel> lines = document(state.range(0));
    RunningFigures running;
    if (running.of(lines, 5.0) != DocumentFigures::of(lines, 5.0)) {
        state.SkipWithError("the kept figures differ from a single pass");
        return;
    }
    qsizetype changed = 0;
    for (auto _ : state) {
        OrderProductModel line = lines.at(changed);
        line.quantity = line.quantity == 1 ? 2 : 1;
        lines[changed] = line;
        benchmark::DoNotOptimize(running.of(lines, 5.0));
        changed = (changed + 7919) % lines.size();
    }
    if (running.of(lines, 5.0) != DocumentFigures::of(lines, 5.0))
        state.SkipWithError("the kept figures drifted from a single pass");
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(amountsAfterOneChange)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(amountPanelFigureByFigure)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(amountPanel)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(amountPanelBesidePlainPass)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(amountPanelBesidePlainPassEitherFirst)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(onePlainPass)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
