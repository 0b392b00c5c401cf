// Requests to web servers. They run in the background, over http or https only.
//
//     const Web::Request request = Web::Post(url, form);
//     co_await request.Finished();
//     if (!request.Succeeded()) Log::Warning("{}", request.Error());
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/scene/Routine.h"

namespace Engine::Web {

/// Field names and values, as plain text.
using Form = std::vector<std::pair<std::string, std::string>>;

struct Transfer;

/// A request under way or over. Destroying it abandons the transfer.
class Request {
public:
    explicit Request(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}
    Request(Request&&) = default;
    ~Request();

    bool IsDone() const;
    /// For a routine to `co_await`.
    Wait Finished() const;

    /// Done, with no fault in the transfer and no error status from the server.
    bool Succeeded() const { return IsDone() && Error().empty(); }
    /// These two are empty until the request is done.
    const std::string& Body() const;
    const std::string& Error() const;

private:
    std::shared_ptr<Transfer> transfer;
};

/// A time-out is in real seconds and covers the whole transfer; 0 means none.
Request Get(const std::string& url, float timeout = 20);
Request Post(const std::string& url, const Form& form, float timeout = 20);

/// Makes `text` safe as one part of an address: every byte but letters, digits and "-._~" is
/// written as %XX. Those of `kept` stand as they are, where that part allows them and means them
/// as such, like the "@" of a mail address.
std::string PercentEncode(std::string_view text, std::string_view kept = {});

}  // namespace Engine::Web
