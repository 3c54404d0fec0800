/*
 * Prices come from a fixed catalogue, and a payment passes from addPayment through the checkout to
 * decide, which issues the receipt, records the outcome in a text file and then reports it. That
 * file is the one record of payments: decide and finishTransaction each read it whole, edit the
 * list and write it back. Answers and reports are handed to the scheduler instead of being called
 * directly.
 */
#include "game/platform/store/Store.h"

#include "engine/core/Scheduler.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/WholeFile.h"
#include "game/base/Settings.h"
#include "game/base/Text.h"
#include "server/protocol/Encoding.h"
#include "server/protocol/Receipt.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace bramfin {
namespace {

constexpr std::size_t kTransactionIdLength = 24;

/// A product's price is a number of steps, each of which is worth about a dollar.
constexpr std::pair<std::string_view, int> kCatalogue[] = {
    {"dia_1", 1}, {"dia_2", 3}, {"dia_3", 7}, {"dia_4", 15}, {"dia_5", 29}, {"special_s", 2}, {"special_l", 8},
};

struct Currency {
    std::string_view countries;
    std::string_view code;
    /// Is given the whole units and the hundredths.
    std::string_view pattern;
    int hundredthsPerStep;
    // Taken off the whole price once, not per step: 29 steps in USD make 29 * 100 - 1 = 2899
    // hundredths, or $28.99.
    int hundredthsOff;
};

/// The first serves every country that has none of its own.
constexpr Currency kCurrencies[] = {
    {"US", "USD", "$%d.%02d", 100, 1},
    {"GB", "GBP", "£%d.%02d", 100, 1},
    {"AT BE DE ES FI FR GR IE IT LU NL PT", "EUR", "%d,%02d €", 100, 1},
    {"JP", "JPY", "¥%d", 12000, 0},
};

// An unlisted country gets the first currency. In JP, 7 steps make 84000 hundredths, or ¥840; the
// remainder has no place in that pattern and is 0, as 12000 is a multiple of 100.
Store::Product quote(std::string_view id, int steps, const std::string& country) {
    const auto* local = std::ranges::find_if(kCurrencies, [&country](const Currency& currency) {
        return currency.countries.find(country) != std::string_view::npos;
    });
    const Currency& currency = local != std::end(kCurrencies) ? *local : kCurrencies[0];
    const int hundredths = steps * currency.hundredthsPerStep - currency.hundredthsOff;
    return {std::string(id), static_cast<float>(hundredths) / 100, std::string(currency.code),
            format(currency.pattern, hundredths / 100, hundredths % 100)};
}

// Writes the fields in the order in which getPayments reads them. The receipt is quoted so that an
// empty one still reads back as a field; the others end at whitespace, so they must be neither
// empty nor contain any.
bool writeQueue(const std::vector<Store::Payment>& payments) {
    std::ostringstream lines;
    for (const Store::Payment& payment : payments)
        lines << payment.transactionId << ' ' << payment.productId << ' ' << static_cast<int>(payment.state) << ' '
              << payment.price << ' ' << payment.currencyCode << ' ' << std::quoted(payment.receipt) << '\n';
    return rill::writeFileAtomically(Store::getQueuePath(), rill::asBytes(lines.str()));
}

void later(std::function<void()> work) {
    rill::Director::getInstance()->getScheduler()->performOnMainThread(std::move(work));
}

} // namespace

Store* Store::getInstance() {
    static Store instance;
    return &instance;
}

std::string Store::getQueuePath() {
    return rill::FileUtils::getInstance()->getWritablePath() + "payments.txt";
}

void Store::setObserver(Observer observer) {
    observer_ = std::move(observer);
    for (const Payment& payment : getPayments())
        report(payment);
}

void Store::requestProducts(const std::vector<std::string>& ids,
                            std::function<void(const std::optional<std::vector<Product>>&)> answer) const {
    std::vector<Product> products;
    // Going by the catalogue drops unknown IDs, lists a product once even if it is asked for
    // twice, and sets the order of the answer.
    for (const auto& [id, steps] : kCatalogue) {
        if (std::ranges::count(ids, id) > 0)
            products.push_back(quote(id, steps, country_));
    }
    // Fixed at the time of the call. A closed store gives nullopt, an open one that knows none of
    // the IDs an empty list.
    later([answer = std::move(answer), found = open_ ? std::optional(products) : std::nullopt] { answer(found); });
}

void Store::addPayment(const Product& product) {
    // Nothing is written or reported while the state is Purchasing; the payment first reaches the
    // queue in decide.
    const Payment payment{protocol::randomText(kTransactionIdLength),
                          product.id,
                          State::Purchasing,
                          product.price,
                          product.currencyCode,
                          {}};
    if (checkout_)
        checkout_(product, [this, payment](State verdict) { decide(payment, verdict); });
    else
        decide(payment, State::Failed);
}

void Store::decide(Payment payment, State verdict) {
    payment.state = verdict;
    if (verdict == State::Purchased)
        payment.receipt =
            protocol::issueReceipt(payment.productId, payment.transactionId, Settings::current().serviceKey);

    std::vector<Payment> payments = getPayments();
    // Replaces the entry with the same ID, so a payment that goes from Deferred to Purchased stays
    // a single line, now the last.
    std::erase_if(payments, [&payment](const Payment& other) { return other.transactionId == payment.transactionId; });
    payments.push_back(payment);
    // A payment that could be lost is not taken.
    if (!writeQueue(payments))
        payment.state = State::Failed;
    report(payment);
}

std::vector<Store::Payment> Store::getPayments() const {
    std::ifstream file(getQueuePath());
    std::vector<Payment> payments;
    Payment next;
    // A missing file gives an empty list, and reading stops at the first entry that does not
    // parse.
    for (int state = 0; file >> next.transactionId >> next.productId >> state >> next.price >> next.currencyCode >>
                        std::quoted(next.receipt);) {
        next.state = static_cast<State>(state);
        payments.push_back(next);
    }
    return payments;
}

void Store::finishTransaction(const std::string& transactionId) {
    std::vector<Payment> payments = getPayments();
    if (std::erase_if(payments, [&](const Payment& payment) { return payment.transactionId == transactionId; }) > 0)
        writeQueue(payments);
}

void Store::report(const Payment& payment) {
    // The observer is looked up when the work runs. With none set the report is dropped, but a
    // payment still in the queue is told again by setObserver.
    later([this, payment] {
        if (observer_)
            observer_(payment);
    });
}

} // namespace bramfin
