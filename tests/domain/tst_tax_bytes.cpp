/*
 * Checks TaxBytes, a byte-wise test of whether two taxes are the same. A true answer must not
 * depend on what lies in memory between the fields, and a false answer does not prove that the
 * taxes differ. Taxes are copied over memory filled with known bytes and then compared, with every
 * field changed in turn. The last tests cover NaN and values that are equal without having the
 * same bytes.
 */
#include "records/catalog/tax_model.h"
#include "records/shared/calculations/tax_bytes.h"

#include <QTest>

#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace {

// A tax whose every field, optional ones included, holds a value.
TaxModel fullTax() {
    // The texts are QStringLiteral, whose characters lie in static memory. Taxes from separate
    // calls therefore refer to the same characters, which equalApartIsLeftToComparison relies on
    // to have only the name differ.
    TaxModel tax;
    tax.id = 5;
    tax.type.id = 8;
    tax.type.companyId = 3;
    tax.type.code = QStringLiteral("2");
    tax.type.name = QStringLiteral("IVA");
    tax.type.type = QStringLiteral("tax_type");
    tax.type.value = 12;
    tax.type.valueStr = QStringLiteral("12");
    tax.value = 12;
    tax.taxCode = 2;
    tax.percentCode = 4;
    tax.taxOnTax = QStringLiteral("TaxOnTax");
    tax.useValue = false;
    return tax;
}

// A copy of `tax` made over memory filled with `filler`: what lies between
// its fields and in its empty optional fields is that, not the original's.
class CopyOver {
public:
    CopyOver(const TaxModel &tax, unsigned char filler) {
        // The fill must come before the copy is constructed: bytes the constructor does not write
        // keep the filler, so a comparison that read them would give changing results.
        std::memset(_storage, filler, sizeof(_storage));
        _tax = new (_storage) TaxModel(tax);
    }
    // The tax was made by placement new in the object's own storage, so it is destroyed by hand
    // and nothing is freed.
    ~CopyOver() { _tax->~TaxModel(); }
    // A copied object would have _tax pointing into the storage of the other one, and both would
    // destroy the same tax.
    CopyOver(const CopyOver &) = delete;
    CopyOver &operator=(const CopyOver &) = delete;
    const TaxModel &tax() const { return *_tax; }

private:
    // A plain byte array has no alignment of its own to suit a TaxModel, hence the alignas.
    alignas(TaxModel) unsigned char _storage[sizeof(TaxModel)];
    TaxModel *_tax;
};

} // namespace

class TestTaxBytes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Copies made over different leftovers are the same bytes where it counts.
    void copiesAreTheSame_data() {
        QTest::addColumn<TaxModel>("tax");
        QTest::newRow("every field set") << fullTax();
        TaxModel bare = fullTax();
        // With these three optional fields reset, their unused value bytes hold the filler, which
        // the comparison has to pass over.
        bare.type.value.reset();
        bare.type.valueStr.reset();
        bare.percentCode.reset();
        QTest::newRow("optional fields empty") << bare;
        QTest::newRow("default") << TaxModel{};
    }
    void copiesAreTheSame() {
        QFETCH(TaxModel, tax);
        const CopyOver kept(tax, 0x00);
        // Made from the copy over zeros and then held against copies over each filler, the first
        // of which is zero again.
        const TaxBytes bytes(kept.tax());
        for (const unsigned char filler : {0x00, 0x5a, 0xa5, 0xff}) {
            const CopyOver copy(tax, filler);
            QVERIFY2(bytes.sameAs(copy.tax()), qPrintable(QString::number(filler)));
        }
    }

    // Any field that differs is seen, whatever lies around it.
    void aDifferentFieldIsSeen_data() {
        QTest::addColumn<TaxModel>("other");
        // Each row starts from a new full tax and changes one field, so a row that fails names the
        // field that was overlooked.
        const auto changed = [](auto change) {
            TaxModel tax = fullTax();
            change(tax);
            return tax;
        };
        QTest::newRow("id") << changed([](TaxModel &t) { t.id = 6; });
        // 5 + 2^24 is 16777221. Its lowest byte is still 5, so only a comparison of all four bytes
        // notices the change.
        QTest::newRow("id, high bits") << changed([](TaxModel &t) { t.id = 5 + (1 << 24); });
        QTest::newRow("type id") << changed([](TaxModel &t) { t.type.id = 9; });
        QTest::newRow("company") << changed([](TaxModel &t) { t.type.companyId = 4; });
        QTest::newRow("code") << changed([](TaxModel &t) { t.type.code = QStringLiteral("3"); });
        QTest::newRow("code, longer")
            << changed([](TaxModel &t) { t.type.code = QStringLiteral("22"); });
        QTest::newRow("name") << changed([](TaxModel &t) { t.type.name = QStringLiteral("ICE"); });
        QTest::newRow("type") << changed([](TaxModel &t) { t.type.type = QString(); });
        QTest::newRow("type value") << changed([](TaxModel &t) { t.type.value = 15; });
        QTest::newRow("no type value") << changed([](TaxModel &t) { t.type.value.reset(); });
        QTest::newRow("value text")
            << changed([](TaxModel &t) { t.type.valueStr = QStringLiteral("15"); });
        QTest::newRow("no value text") << changed([](TaxModel &t) { t.type.valueStr.reset(); });
        // This is the next double above 12, so the two values differ in their last bit only.
        QTest::newRow("value") << changed([](TaxModel &t) { t.value = 12.000000000000002; });
        QTest::newRow("tax code") << changed([](TaxModel &t) { t.taxCode = 3; });
        QTest::newRow("percent code") << changed([](TaxModel &t) { t.percentCode = 5; });
        QTest::newRow("no percent code") << changed([](TaxModel &t) { t.percentCode.reset(); });
        QTest::newRow("ordinary") << changed([](TaxModel &t) { t.taxOnTax = QString(); });
        QTest::newRow("per unit") << changed([](TaxModel &t) { t.useValue = true; });
    }
    void aDifferentFieldIsSeen() {
        QFETCH(TaxModel, other);
        // Makes sure the row really holds a different tax by ordinary comparison before the bytes
        // are judged.
        QVERIFY(!(other == fullTax()));
        for (const unsigned char filler : {0x00, 0xff}) {
            const CopyOver kept(fullTax(), filler);
            // Both copies lie over the same filler, so the changed field has to account for the
            // difference, not the bytes around it. The comparison is made in both directions.
            const CopyOver copy(other, filler);
            QVERIFY(!TaxBytes(kept.tax()).sameAs(copy.tax()));
            QVERIFY(!TaxBytes(copy.tax()).sameAs(kept.tax()));
        }
    }

    // Optional fields that differ only in being set: empty against an empty text.
    void emptyTextIsNotNoText() {
        TaxModel none = fullTax();
        none.type.valueStr.reset();
        TaxModel empty = fullTax();
        // The field is set but its text is a null QString, so only the mark that the optional
        // holds a value is sure to tell the two apart.
        empty.type.valueStr = QString();
        QVERIFY(!TaxBytes(none).sameAs(empty));
        QVERIFY(!TaxBytes(empty).sameAs(none));
    }

    // NaN is equal to nothing, its own copy included.
    void nanIsEqualToNothing_data() {
        QTest::addColumn<TaxModel>("tax");
        TaxModel nanValue = fullTax();
        nanValue.value = std::numeric_limits<double>::quiet_NaN();
        TaxModel nanType = fullTax();
        nanType.type.value = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("value") << nanValue;
        QTest::newRow("type value") << nanType;
    }
    void nanIsEqualToNothing() {
        QFETCH(TaxModel, tax);
        const TaxModel copy = tax;
        QVERIFY(!TaxBytes(tax).sameAs(copy));
        // Even the very same object is refused. Its bytes are identical, so NaN needs a check of
        // its own beyond comparing bytes.
        QVERIFY(!TaxBytes(tax).sameAs(tax));
    }

    // Equal by value but not the same bytes: false, which says nothing.
    void equalApartIsLeftToComparison() {
        TaxModel apart = fullTax();
        // Building the string from a pointer and a size copies the characters to new memory. The
        // text is equal, but the string refers to another address.
        apart.type.name = QString(apart.type.name.constData(), apart.type.name.size());
        QCOMPARE(apart, fullTax());
        QVERIFY(!TaxBytes(fullTax()).sameAs(apart));
        TaxModel negativeZero = fullTax();
        negativeZero.value = 0;
        TaxModel zero = negativeZero;
        // Zero and negative zero compare equal as doubles but differ in the sign bit, so the bytes
        // are not the same.
        negativeZero.value = -0.0;
        QCOMPARE(negativeZero, zero);
        QVERIFY(!TaxBytes(zero).sameAs(negativeZero));
    }
};

QTEST_GUILESS_MAIN(TestTaxBytes)
#include "tst_tax_bytes.moc"
