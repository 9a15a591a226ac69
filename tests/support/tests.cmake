kelo_add_test(tst_fake_server SOURCES tst_fake_server.cpp)

# Sample server answers shared by the record and repository tests.
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/sample_records.h ${CMAKE_CURRENT_LIST_DIR}/sample_records.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_documents.h ${CMAKE_CURRENT_LIST_DIR}/sample_documents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_clients.h ${CMAKE_CURRENT_LIST_DIR}/sample_clients.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_kitchen.h ${CMAKE_CURRENT_LIST_DIR}/sample_kitchen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_orders.h ${CMAKE_CURRENT_LIST_DIR}/sample_orders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_invoices.h ${CMAKE_CURRENT_LIST_DIR}/sample_invoices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_credit_notes.h ${CMAKE_CURRENT_LIST_DIR}/sample_credit_notes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_drawer.h ${CMAKE_CURRENT_LIST_DIR}/sample_drawer.cpp

    ${CMAKE_CURRENT_LIST_DIR}/sample_products.h ${CMAKE_CURRENT_LIST_DIR}/sample_products.cpp)

# Small PDF documents made on the spot, and printers that write PDF files, for
# the document view and printing tests. The program loads the PDF, printing and
# chart libraries with its plugins (src/plugins/plugins.cmake); the tests look
# inside the views they make, so they link those libraries themselves.
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/sample_pdf.h ${CMAKE_CURRENT_LIST_DIR}/sample_pdf.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_picture.h ${CMAKE_CURRENT_LIST_DIR}/sample_picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_printers.h ${CMAKE_CURRENT_LIST_DIR}/test_printers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/missing_plugins.h)
target_link_libraries(kelo_test_support PUBLIC
    Qt6::PrintSupport Qt6::Pdf Qt6::PdfWidgets Qt6::Charts)

# The controls Tab visits, for the keyboard tests of pages and dialogs.
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/focus_chain.h ${CMAKE_CURRENT_LIST_DIR}/focus_chain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/editor_tab_order.h)

# The server client's surroundings: a test vault pointed at the fake server.
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/server_session.h ${CMAKE_CURRENT_LIST_DIR}/server_session.cpp
    ${CMAKE_CURRENT_LIST_DIR}/raw_exchange.h ${CMAKE_CURRENT_LIST_DIR}/raw_exchange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/raw_printer.h ${CMAKE_CURRENT_LIST_DIR}/raw_printer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_time.h
    ${CMAKE_CURRENT_LIST_DIR}/slow_credential_store.h
    ${CMAKE_CURRENT_LIST_DIR}/slow_credential_store.cpp
    ${CMAKE_CURRENT_LIST_DIR}/awaited.h
    ${CMAKE_CURRENT_LIST_DIR}/gate.h
    ${CMAKE_CURRENT_LIST_DIR}/bloc_recorder.h
    ${CMAKE_CURRENT_LIST_DIR}/document_view_holder.h
    ${CMAKE_CURRENT_LIST_DIR}/document_view_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/document_list_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/list_page_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/order_editor_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/page_holders.h
    ${CMAKE_CURRENT_LIST_DIR}/payment_dialog_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/order_editor_words.h
    ${CMAKE_CURRENT_LIST_DIR}/list_state_words.h
    ${CMAKE_CURRENT_LIST_DIR}/notification_bars.h)

# The shared table tests of the repositories, and their sample answers.
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/repository_test.h ${CMAKE_CURRENT_LIST_DIR}/repository_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sample_answers.h ${CMAKE_CURRENT_LIST_DIR}/sample_answers.cpp)

# The program's routes in a window, for tests of whole pages.
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/program_window.h ${CMAKE_CURRENT_LIST_DIR}/program_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/account_page_fixture.h
    ${CMAKE_CURRENT_LIST_DIR}/signed_in_screen.h ${CMAKE_CURRENT_LIST_DIR}/signed_in_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/document_editor_screen.h
    ${CMAKE_CURRENT_LIST_DIR}/document_editor_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/new_invoice_screen.h ${CMAKE_CURRENT_LIST_DIR}/new_invoice_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/client_contact.h
    ${CMAKE_CURRENT_LIST_DIR}/table_reading.h)

# The demo server in a process of its own (tests/tools/).
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/demo_program.h ${CMAKE_CURRENT_LIST_DIR}/demo_program.cpp
    ${CMAKE_CURRENT_LIST_DIR}/demo_server_process.h
    ${CMAKE_CURRENT_LIST_DIR}/demo_session.h
    ${CMAKE_CURRENT_LIST_DIR}/demo_server_process.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lost_answer_relay.h ${CMAKE_CURRENT_LIST_DIR}/lost_answer_relay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shown_page.h)

# The payment routes of one invoice and the refund routes of credit notes, for
# the payment dialog's tests.
target_sources(kelo_test_support PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/invoice_payments_server.h
    ${CMAKE_CURRENT_LIST_DIR}/invoice_payments_server.cpp
    ${CMAKE_CURRENT_LIST_DIR}/refund_server.h ${CMAKE_CURRENT_LIST_DIR}/refund_server.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fake_payment_holder.h)
