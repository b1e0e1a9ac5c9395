#pragma once
// The failure convention every procedure follows: run the body, and when anything in it
// fails, log the failure under the window (or module) and procedure names and return the
// procedure's neutral value. Nothing is shown to the operator.
#include "core/Public_Dec.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace quillora {

template <class F, class R = std::invoke_result_t<F>>
R guarded(const QString& object, const QString& procedure, F&& body, R neutral = R{}) {
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        Public_Dec::Log_Error(object, procedure, e);
        return neutral;
    }
}

template <class F>
    requires std::is_void_v<std::invoke_result_t<F>>
void guarded(const QString& object, const QString& procedure, F&& body) {
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        Public_Dec::Log_Error(object, procedure, e);
    }
}

} // namespace quillora
