// A page of products decoded by the program's JSON layer, beside the same rows
// decoded by hand-written simdjson code: the layer's cost over the parser's own.
// Every repetition is reported, with the page faults of an iteration: a layer
// that grew its buffers again on some repetitions would show there. Both run
// under the allocator policy the program sets at start.

#include "sample_pages.h"

#include "platform/memory/allocator_policy.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

using namespace samples;
namespace od = simdjson::ondemand;

// The reference: simdjson's on-demand reader, fields in the order of the text,
// with the types the records ask for. Nested records the sample page leaves
// null (family, warehouse, taxes) are only accepted as null.
QString text(od::value value) {
    const std::string_view view = value.get_string();
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}
std::optional<QString> optionalText(od::value value) {
    if (value.is_null())
        return std::nullopt;
    return text(value);
}
int integer(od::value value) {
    return int(std::int64_t(value.get_int64()));
}
std::optional<int> optionalInteger(od::value value) {
    if (value.is_null())
        return std::nullopt;
    return integer(value);
}
std::optional<double> optionalReal(od::value value) {
    if (value.is_null())
        return std::nullopt;
    return double(value.get_double());
}
void nullOnly(od::value value) {
    if (!value.is_null())
        std::abort();
}

ParameterModel parameter(od::object object) {
    return {
        integer(object["id"]),
        integer(object["companyId"]),
        text(object["code"]),
        text(object["name"]),
        text(object["type"]),
        optionalReal(object["value"]),
        optionalText(object["valueStr"]),
    };
}
std::optional<ParameterModel> optionalParameter(od::value value) {
    if (value.is_null())
        return std::nullopt;
    return parameter(value.get_object());
}

ProductModel product(od::object object) {
    ProductModel p;
    p.id = integer(object["id"]);
    p.companyId = integer(object["companyId"]);
    p.code = text(object["code"]);
    p.alternateCode = optionalText(object["alternateCode"]);
    p.name = text(object["name"]);
    p.brandId = optionalInteger(object["brandId"]);
    p.brand = optionalParameter(object["brand"]);
    p.familyId = optionalInteger(object["familyId"]);
    nullOnly(object["family"]);
    p.unitMeasurementId = optionalInteger(object["unitMeasurementId"]);
    p.unitMeasurement = optionalParameter(object["unitMeasurement"]);
    p.size = optionalReal(object["size"]);
    p.price = object["price"].get_double();
    p.stock = object["stock"].get_double();
    p.discount = object["discount"].get_double();
    p.goodTypeId = optionalInteger(object["goodTypeId"]);
    p.goodType = optionalParameter(object["goodType"]);
    p.photo = optionalText(object["photo"]);
    p.warehouseId = optionalInteger(object["warehouseId"]);
    nullOnly(object["warehouse"]);
    p.warehouseCode = text(object["warehouseCode"]);
    nullOnly(object["taxes"]);
    p.disableStockControl = object["disableStockControl"].get_bool();
    p.scaleValue = optionalReal(object["scaleValue"]);
    return p;
}

PaginationMetadataModel metadata(od::object object) {
    PaginationMetadataModel m;
    m.baseUrl = text(object["baseUrl"]);
    m.currentPage = integer(object["currentPage"]);
    m.totalCount = integer(object["totalCount"]);
    m.totalPages = integer(object["totalPages"]);
    m.hasPrevious = object["hasPrevious"].get_bool();
    m.previousUrl = optionalText(object["previousUrl"]);
    m.hasNext = object["hasNext"].get_bool();
    m.nextUrl = optionalText(object["nextUrl"]);
    m.orderBy = optionalText(object["orderBy"]);
    m.orderType = optionalText(object["orderType"]);
    m.query = optionalText(object["query"]);
    m.category = optionalText(object["category"]);
    m.brand = optionalText(object["brand"]);
    m.family = optionalText(object["family"]);
    m.unit = optionalText(object["unit"]);
    m.minPrice = optionalReal(object["minPrice"]);
    m.maxPrice = optionalReal(object["maxPrice"]);
    m.minStock = optionalReal(object["minStock"]);
    m.maxStock = optionalReal(object["maxStock"]);
    return m;
}

ProductsPage referenceDecode(od::parser &parser, const simdjson::padded_string &json) {
    od::document document = parser.iterate(json);
    od::object page = document.get_object();
    ProductsPage result;
    od::array rows = page["products"].get_array();
    for (od::value row : rows)
        result.rows.append(product(row.get_object()));
    result.metadata = metadata(page["metadata"].get_object());
    return result;
}

// The minor page faults of this process so far.
double pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

// Page faults per iteration of the loop that `state` ran since `before`.
void countFaults(benchmark::State &state, double before) {
    state.counters["page_faults"] =
        benchmark::Counter(pageFaults() - before, benchmark::Counter::kAvgIterations);
}

void BM_ProductsPageJsonLayer(benchmark::State &state) {
    const QByteArray json = productsJson(int(state.range(0)));
    const double faults = pageFaults();
    for (auto _ : state) {
        std::optional<ProductsPage> page = Json::decode<ProductsPage>(json);
        if (!page) {
            state.SkipWithError("the page did not decode");
            break;
        }
        benchmark::DoNotOptimize(page);
    }
    countFaults(state, faults);
    state.counters["json_bytes"] = double(json.size());
}

void BM_ProductsPageSimdjsonByHand(benchmark::State &state) {
    const QByteArray text = productsJson(int(state.range(0)));
    const simdjson::padded_string json(text.constData(), std::size_t(text.size()));
    od::parser parser;
    // Both decoders give the same rows.
    if (referenceDecode(parser, json).rows != Json::decode<ProductsPage>(text)->rows) {
        state.SkipWithError("the two decoders disagree");
        return;
    }
    const double faults = pageFaults();
    for (auto _ : state) {
        ProductsPage page = referenceDecode(parser, json);
        benchmark::DoNotOptimize(page);
    }
    countFaults(state, faults);
    state.counters["json_bytes"] = double(text.size());
}

// The two decoders in turn within each iteration, so that both meet the
// same moment of a shared machine: the time is the layer's, and the ratio
// of the sums is the figure to read ("layer_over_simdjson").
void BM_ProductsPageSideBySide(benchmark::State &state) {
    const QByteArray text = productsJson(int(state.range(0)));
    const simdjson::padded_string json(text.constData(), std::size_t(text.size()));
    od::parser parser;
    double layer = 0;
    double reference = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::optional<ProductsPage> page = Json::decode<ProductsPage>(text);
        const auto decoded = Clock::now();
        ProductsPage byHand = referenceDecode(parser, json);
        const auto done = Clock::now();
        if (!page || page->rows != byHand.rows) {
            state.SkipWithError("the two decoders disagree");
            break;
        }
        const double layerSeconds = std::chrono::duration<double>(decoded - start).count();
        layer += layerSeconds;
        reference += std::chrono::duration<double>(done - decoded).count();
        state.SetIterationTime(layerSeconds);
    }
    state.counters["layer_over_simdjson"] = reference > 0 ? layer / reference : 0;
    state.counters["simdjson_us"] =
        benchmark::Counter(reference * 1e6, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_ProductsPageSideBySide)
    ->Arg(10000)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// Each repetition on a line of its own (the aggregates follow).
BENCHMARK(BM_ProductsPageJsonLayer)
    ->Arg(10)
    ->Arg(10000)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProductsPageSimdjsonByHand)
    ->Arg(10)
    ->Arg(10000)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    AllocatorPolicy::keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
