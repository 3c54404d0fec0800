#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bramfin {

/// The desktop's stand-in for a phone's store. It quotes prices, takes payments and issues receipts, and charges no
/// money. A payment stays in a queue on disk until it is finished, so it outlasts the game.
///
/// Every answer comes on the main thread, in a later frame.
class Store {
public:
    struct Product {
        std::string id;
        float price = 0;
        std::string currencyCode;
        /// As it is written in the buyer's country.
        std::string priceText;
    };

    enum class State { Purchasing = 0, Purchased = 1, Failed = 2, Restored = 3, Deferred = 4 };

    struct Payment {
        std::string transactionId;
        std::string productId;
        State state = State::Purchasing;
        float price = 0;
        std::string currencyCode;
        /// Empty until it is purchased.
        std::string receipt;
    };

    /// Puts the store's own question to the buyer, and calls `decide` once: Purchased, Failed or Deferred.
    using Checkout = std::function<void(const Product&, std::function<void(State)> decide)>;
    using Observer = std::function<void(const Payment&)>;

    static Store* getInstance();

    /// Decides the currency.
    void setCountry(std::string code) { country_ = std::move(code); }

    /// Without a checkout every payment fails.
    void setCheckout(Checkout checkout) { checkout_ = std::move(checkout); }

    /// For tests and tools: a store that is closed answers no request for products.
    void setOpen(bool open) { open_ = open; }

    /// The observer hears of each change of a payment, and first of all those that earlier runs have left unfinished.
    void setObserver(Observer observer);

    /// Answers with those of the products that exist, or with nothing when the store cannot be asked.
    void requestProducts(const std::vector<std::string>& ids,
                         std::function<void(const std::optional<std::vector<Product>>&)> answer) const;

    void addPayment(const Product& product);

    /// Decides a payment that was deferred, as a guardian would.
    void decide(Payment payment, State verdict);

    /// Those that are not finished, oldest first.
    std::vector<Payment> getPayments() const;
    void finishTransaction(const std::string& transactionId);

    static std::string getQueuePath();

private:
    void report(const Payment& payment);

    std::string country_;
    Checkout checkout_;
    Observer observer_;
    bool open_ = true;
};

} // namespace bramfin
